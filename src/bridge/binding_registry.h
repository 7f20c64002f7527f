#pragma once

#include <string_view>

#include "base/ref.h"
#include "bridge/delegate_hash.h"
#include "bridge/script_ptr.h"

namespace kr {

class DelegateObject;

/// The outcome of pairing a script class with a host type, as the scripts receive it.
enum class RegisterState : int32_t { Wrapped, Reflection, MissingHost, MissingScript };

/// What is known of one pairing. The registry fills in the first three, the bridge the state.
struct HostToMonoInfo {
  const Type* hostType = nullptr;
  void (*registerFunc)(ScriptPtr classPtr) = nullptr;
  ScriptPtr monoClassPtr = nullptr;
  RegisterState registerState = RegisterState::Wrapped;
};

/// How the bridge reaches the bindings without linking them: a registry enters its two functions
/// under its name, and the bridge looks for that name whenever it starts.
struct BindingRegistry {
  /// The name that the bridge looks for.
  static constexpr std::string_view kName = "KR_MonoStaticWrap.AutoStaticCodeRegister";

  using RegisterFunction = void (*)(std::string_view hostTypeName, HostToMonoInfo& info);
  using AdapterFactory = Ref<DelegateObject> (*)(std::string_view hostFullName,
                                                 ScriptPtr deleAdapterPtr, uint32_t guid,
                                                 DelegateHash deleHash);

  /// Replaces an earlier entry of that name. May be called before `main`.
  static void Enter(std::string_view name, const BindingRegistry& registry);
  static const BindingRegistry* Find(std::string_view name);

  RegisterFunction InvokeICallRegistFunc = nullptr;
  AdapterFactory DelegateAdapterCreateFunc = nullptr;
};

}  // namespace kr
