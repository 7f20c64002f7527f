#include "platform/glue/script_delegates.h"

#include <mono/metadata/loader.h>

#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/glue/invoke.h"
#include "platform/glue/proxy_table.h"
#include "platform/glue/views.h"

namespace kr::glue {
namespace {

constexpr size_t kMaxThunkParameters = 2;

uint32_t OffsetOf(const char* className, const char* fieldName) {
  MonoClass* owner = mono_class_from_name(mono_get_corlib(), "System", className);
  return mono_field_get_offset(mono_class_get_field_from_name(owner, fieldName));
}

template <class T>
T ArgumentAs(void* argument) {
  if constexpr (std::is_pointer_v<T>) {
    return static_cast<T>(argument);
  } else {
    return *static_cast<T*>(argument);
  }
}

template <class... Parameters>
void CallThunk(void* thunk, MonoObject* delegate, [[maybe_unused]] void** arguments,
               MonoObject** exception) {
  const auto function = reinterpret_cast<void (*)(MonoObject*, Parameters..., MonoObject**)>(thunk);
  [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
    function(delegate, ArgumentAs<Parameters>(arguments[kIndex])..., exception);
  }
  (std::index_sequence_for<Parameters...>());
}

/// The CallThunk for `signature`, whose parameters before `position` are `Known`; null if none.
template <class... Known>
auto ChooseThunkCall(MonoMethodSignature* signature, void* position) -> decltype(&CallThunk<>) {
  MonoType* parameter = mono_signature_get_params(signature, &position);
  if (!parameter) return &CallThunk<Known...>;
  if constexpr (sizeof...(Known) < kMaxThunkParameters) {
    if (mono_type_is_byref(parameter)) return nullptr;
    if (mono_type_is_reference(parameter))
      return ChooseThunkCall<Known..., MonoObject*>(signature, position);
    switch (mono_type_get_type(parameter)) {
      case MONO_TYPE_R4:
        return ChooseThunkCall<Known..., float>(signature, position);
      case MONO_TYPE_I4:
        return ChooseThunkCall<Known..., int32_t>(signature, position);
      default:
        break;
    }
  }
  return nullptr;
}

bool IsInstance(MonoObject* object, MonoClass* scriptClass) {
  return object && scriptClass && mono_object_isinst(object, scriptClass);
}

}  // namespace

ScriptDelegates::ScriptDelegates()
    : targetOffset_(OffsetOf("Delegate", "m_target")),
      methodOffset_(OffsetOf("Delegate", "method")),
      invocationListOffset_(OffsetOf("MulticastDelegate", "delegates")) {}

ScriptDelegates::Caller ScriptDelegates::MakeCaller(MonoClass* delegateClass) {
  if (!mono_class_is_delegate(delegateClass)) return {};
  Caller caller{.invoke = mono_get_delegate_invoke(delegateClass)};
  MonoMethodSignature* signature = mono_method_signature(caller.invoke);
  if (mono_type_is_void(mono_signature_get_return_type(signature))) {
    caller.callThunk = ChooseThunkCall<>(signature, nullptr);
  }
  if (caller.callThunk) caller.thunk = mono_method_get_unmanaged_thunk(caller.invoke);

  void* position = nullptr;
  for (size_t i = 0; MonoType* parameter = mono_signature_get_params(signature, &position); ++i) {
    MonoClass* wanted = mono_class_from_mono_type(parameter);
    if (!mono_type_is_byref(parameter) && MayNeedView(wanted)) caller.viewed.push_back({i, wanted});
  }
  return caller;
}

MonoObject* ScriptDelegates::Invoke(MonoObject* delegate, void** arguments) {
  auto known = callers_.find(delegate->vtable);
  if (known == callers_.end()) {
    known = callers_.emplace(delegate->vtable, MakeCaller(mono_object_get_class(delegate))).first;
  }
  return Call(known->second, delegate, arguments);
}

MonoObject* ScriptDelegates::InvokeElsewhere(MonoObject* delegate, void** arguments) const {
  // Rare enough to find the way anew each time, and the table of callers belongs to the domain's
  // thread.
  return Call(MakeCaller(mono_object_get_class(delegate)), delegate, arguments);
}

MonoObject* ScriptDelegates::Call(const Caller& caller, MonoObject* delegate, void** arguments) {
  for (const auto& [index, wanted] : caller.viewed) {
    arguments[index] = ViewAs(As<MonoObject>(arguments[index]), wanted);
  }
  if (!caller.thunk)
    return caller.invoke ? glue::Invoke(caller.invoke, delegate, arguments) : nullptr;

  MonoObject* exception = nullptr;
  caller.callThunk(caller.thunk, delegate, arguments, &exception);
  if (exception) LogException(exception);
  return nullptr;
}

KR_MonoDelegateInfo ScriptDelegates::Identify(MonoObject* delegate, MonoClass* adapterBase,
                                              ProxyTable& proxies) const {
  MonoClass* delegateClass = mono_object_get_class(delegate);
  const auto standingFor = [&](MonoObject* adapter) {
    return KR_MonoDelegateInfo{.hint = static_cast<uint64_t>(proxies.HandleOf(adapter)),
                               .deleCls = ToScript(delegateClass)};
  };
  if (!mono_class_is_delegate(delegateClass))
    return standingFor(IsInstance(delegate, adapterBase) ? delegate : nullptr);

  KR_MonoDelegateInfo info{.deleCls = ToScript(delegateClass), .fromMono = 1};
  auto* method = FieldAt<MonoMethod*>(delegate, methodOffset_);
  if (!method || FieldAt<MonoArray*>(delegate, invocationListOffset_)) {
    info.hint = reinterpret_cast<uintptr_t>(delegate);  // A multicast delegate equals only itself.
    return info;
  }

  auto* target = FieldAt<MonoObject*>(delegate, targetOffset_);
  if (IsInstance(target, adapterBase) && std::string_view(mono_method_get_name(method)) == "Invoke")
    return standingFor(target);
  info.hint = reinterpret_cast<uintptr_t>(method);
  info.bindObj = ToScript(target);
  return info;
}

}  // namespace kr::glue
