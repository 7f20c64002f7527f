/*
 * Carries values between scripts and the host at run time, given a `Type` where the `Marshal`
 * templates would need a C++ type. The `In` functions turn a script pointer into a host value, and
 * the `Out` functions do the reverse. For references, the declared type picks the route:
 * delegates, arrays, classes that scripts have themselves, and proxies each convert differently.
 * No state is kept here; the bridge classes do the lookups and conversions.
 */
#include "bindings/wrap/crossing.h"

#include "bridge/delegate_adapter.h"
#include "bridge/delegate_manager.h"
#include "bridge/guarded_call.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "bridge/mono_helper.h"

namespace kr::crossing {
namespace {

/// Whether the scripts have this class themselves, so that its objects are converted, not proxied.
bool IsScriptNative(const Type& type) {
  // Exceptions match with their subclasses, the other three only exactly, so a class that merely
  // derives from `Object` is still proxied.
  return type.module() == Module::Core &&
         (&type == &TypeOf<Object>() || &type == &TypeOf<Type>() || type.IsA(TypeOf<Exception>()) ||
          &type == &TypeOf<DelegateObject>());
}

// Turns a mismatch into an empty handle, because `Marshal` wraps the outcome as `Unchecked` and
// would not notice a wrong type.
Handle OnlyIf(const Type& type, Handle value) {
  return value.object() && value.object()->GetType().IsA(type) ? std::move(value) : Handle();
}

}  // namespace

void LogCurrentFailure(const void* site) noexcept {
  LogFailedCall(site);
}

Object* Receiver(int32_t handle, const Type& type) {
  return KR_MonoEnv::pool().Get(handle, type);
}

Object* HandleTarget(int32_t handle) {
  return KR_MonoEnv::pool().Get(handle);
}

Object* ProxyTarget(ScriptPtr proxy) {
  return KR_MonoHelper::GetHostObject(proxy);
}

void* BoxContents(Object* box, const Type& type) {
  if (!box) ThrowNullReference();
  // The type must match exactly, since callers read the returned address as that very struct; a
  // subclass check would not do.
  if (&box->GetType() != &type) ThrowInvalidCast(box->GetType(), type);
  return static_cast<Box*>(box)->data();
}

int32_t BindNew(ScriptPtr nativeSelf, const Handle& object) {
  if (!object.object()) ThrowNullReference();
  return KR_MonoHelper::BindNewObject(nativeSelf, object.object());
}

String StringIn(ScriptPtr text) {
  return KR_MonoDLL::GetStringFromMonoString(text);
}

ScriptPtr StringOut(const String& text) {
  return KR_MonoHelper::GetMonoStringPtr(text);
}

Handle ReferenceIn(ScriptPtr value, const Type& declared) {
  if (!value) return {};
  if (declared.kind() == TypeKind::Delegate) {
    return OnlyIf(declared, KR_MonoEnv::GetDelegate(value, declared.fullName()));
  }
  if (IsScriptNative(declared)) return OnlyIf(declared, KR_MonoHelper::ConvertValueToObject(value));
  return Handle(KR_MonoHelper::GetHostObject(value, declared));
}

ScriptPtr ReferenceOut(const Object* value, const Type& declared) {
  if (!value) return nullptr;
  // The declared type decides, not the value's own: an array declared as `Object` skips this and
  // converts as an `Object` below.
  if (declared.isArray()) {
    return KR_MonoHelper::GetArrayMonoObjectPtr(&declared, static_cast<const ArrayObject*>(value));
  }
  if (IsScriptNative(declared)) {
    // A slot declared `Object` may hold a `Type` at run time, so the value itself is asked.
    const Type* type = Cast<Type>(value);
    return type ? KR_MonoHelper::GetMonoSystemType(type, true)
                : KR_MonoHelper::GetMonoObjectPtr(value, true);
  }
  // A destroyed object still goes out if it is declared as an interface.
  if (value->isDestroyed() && !declared.isInterface()) return nullptr;
  return KR_MonoHelper::GetClassMonoObjectPtrPtr(&value->GetType(), &declared, value, false);
}

void RefuseEnded(const Handle& callback) {
  const auto* delegate = static_cast<const DelegateObject*>(callback.object());
  // A null callback, or one whose target is no adapter, passes unrefused.
  const auto* adapter = delegate ? Cast<KR_MonoDelegateNativeAdapter>(delegate->target()) : nullptr;
  if (adapter && !adapter->target()) KR_MonoEnv::delegateManager().RefuseAsClosing();
}

ScriptPtr BoxedStructOut(const void* value, const Type& type) {
  return KR_MonoHelper::GetValueTypeMonoObjectPtr(type, type.Load(value).get(), nullptr);
}

void BoxedEnumIn(ScriptPtr boxed, const Type& type, void* value) {
  type.Store(value, KR_MonoHelper::ConvertValueToObject(boxed).get());
}

ScriptPtr BoxedEnumOut(const void* value, const Type& type) {
  return KR_MonoHelper::GetMonoObjectPtr(type.Load(value).get(), false);
}

Handle CopyArrayIn(ScriptPtr array, const Type& element) {
  return KR_MonoHelper::CopyFromMonoArray(array, element);
}

ScriptPtr CopyArrayOut(const Handle& array, const Type& element) {
  // The cast is unchecked: the handle must hold an array or nothing.
  return KR_MonoHelper::CopyToMonoArray(static_cast<ArrayObject*>(array.object()), element);
}

}  // namespace kr::crossing
