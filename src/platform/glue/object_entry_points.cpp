// Script objects that the host holds on to: delegates and proxies.

#include <array>

#include "platform/glue/invoke.h"
#include "platform/glue/runtime.h"
#include "platform/glue/views.h"

namespace kr::glue {
namespace {

/// No constructor runs: those of a proxy class create host objects.
MonoObject* NewProxy(MonoClass* proxyClass, int32_t hostHandle, MonoMethod* setHandleId) {
  if (!currentDomain->proxies().IsProxyClass(proxyClass)) return nullptr;
  MonoObject* proxy = mono_object_new(currentDomain->get(), proxyClass);
  if (proxy && setHandleId) {
    // The object goes as its own pointer and the handle as the address of its value. If the method
    // throws, Invoke logs it and the proxy is still returned; Bind writes the handle field in any
    // case.
    std::array<void*, 2> arguments{proxy, &hostHandle};
    Invoke(setHandleId, nullptr, arguments.data());
  }
  return proxy;
}

/// On failure the host drops the handle, so a dead predecessor must not be reported later.
ScriptPtr WatchNewProxy(MonoObject* proxy, int32_t hostHandle) {
  ProxyTable& proxies = currentDomain->proxies();
  // Bind refuses a null proxy, so a failed creation also ends in the release below.
  if (proxies.Bind(proxy, hostHandle, MonoGCHandleType::Weak, false)) return ToScript(proxy);
  proxies.Release(hostHandle);
  return nullptr;
}

}  // namespace

ScriptPtr InvokeMonoDelegate(ScriptPtr delegate, void** argumentArray) {
  if (!currentDomain || !delegate) return nullptr;
  if (OnDomainThread())
    return ToScript(currentDomain->delegates().Invoke(As<MonoObject>(delegate), argumentArray));
  // A foreign thread has to be attached to the runtime before it touches script objects, and
  // `entered` lives until the call has returned.
  AttachThisThread();
  const DomainEntered entered;
  if (!entered) return nullptr;
  return ToScript(
      currentDomain->delegates().InvokeElsewhere(As<MonoObject>(delegate), argumentArray));
}

void QueryDelegateInfo(ScriptPtr delegate, ScriptPtr /*knownDelegateClass*/,
                       ScriptPtr adapterBaseClassPtr, KR_MonoDelegateInfo* delegateInfo) {
  *delegateInfo = {};
  // The caller then sees the defaults written just before, not what its struct held earlier.
  if (!currentDomain || !delegate) return;
  *delegateInfo = currentDomain->delegates().Identify(
      As<MonoObject>(delegate), As<MonoClass>(adapterBaseClassPtr), currentDomain->proxies());
}

uint64_t PinedMonoObjectPair(ScriptPtr obj1, ScriptPtr obj2) {
  // Pair numbers start at 1, so 0 can only mean that nothing was pinned.
  return currentDomain ? currentDomain->pairs().Pin(As<MonoObject>(obj1), As<MonoObject>(obj2)) : 0;
}

uint64_t ReplacePinedMonoObjectPair(uint64_t oldPair, ScriptPtr obj1, ScriptPtr obj2) {
  if (!currentDomain) return 0;
  return currentDomain->pairs().Replace(oldPair, As<MonoObject>(obj1), As<MonoObject>(obj2));
}

void FreePinedMonoObjectPair(uint64_t pair, ScriptPtr /*obj1*/, ScriptPtr /*obj2*/,
                             ScriptPtr /*disposeThunk*/) {
  if (currentDomain) currentDomain->pairs().Release(pair);
}

int32_t GetObjectHostHandleId(ScriptPtr value) {
  return currentDomain ? currentDomain->proxies().HandleOf(As<MonoObject>(value)) : 0;
}

ScriptPtr CreateOrFindWeakRefMonoObj(ScriptPtr classPtr, int32_t hostObjId,
                                     ScriptPtr setHandleIdThunk) {
  if (!currentDomain) return nullptr;
  // A live proxy is returned whatever its class; `classPtr` matters only when a new one is made.
  // Creating a second beside a live one would make Bind turn it into a view.
  if (ScriptPtr live = GetMonoObjByHostId(hostObjId, MonoGCHandleType::ALL)) return live;
  return WatchNewProxy(
      NewProxy(As<MonoClass>(classPtr), hostObjId, As<MonoMethod>(setHandleIdThunk)), hostObjId);
}

uint8_t AddMonoObjGCHandle(ScriptPtr monoObj, int32_t hostObjId, uint8_t weak, uint8_t pinned) {
  // `pinned` has an effect only on a strong handle, as Bind takes a weak one without it.
  const MonoGCHandleType type = weak ? MonoGCHandleType::Weak : MonoGCHandleType::Force;
  return currentDomain &&
         currentDomain->proxies().Bind(As<MonoObject>(monoObj), hostObjId, type, pinned);
}

ScriptPtr ViewMonoObjectAs(ScriptPtr proxy, ScriptPtr classPtr) {
  if (!currentDomain || !classPtr) return nullptr;
  return ToScript(ViewAs(As<MonoObject>(proxy), As<MonoClass>(classPtr)));
}

ScriptPtr GetMonoObjByHostId(int32_t hostObjId, MonoGCHandleType type) {
  return currentDomain ? ToScript(currentDomain->proxies().Find(hostObjId, type)) : nullptr;
}

ScriptPtr CreateArrayInstance(ScriptPtr instanceThunk, ScriptPtr elementType, int32_t handleId,
                              uint8_t blittable) {
  if (!currentDomain || !instanceThunk) return nullptr;
  // The two raw values are passed by address and `elementType` as it is. If the script throws,
  // Invoke gives null and WatchNewProxy releases the handle.
  std::array<void*, 3> arguments{elementType, &handleId, &blittable};
  return WatchNewProxy(Invoke(As<MonoMethod>(instanceThunk), nullptr, arguments.data()), handleId);
}

}  // namespace kr::glue
