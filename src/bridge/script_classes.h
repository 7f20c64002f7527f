#pragma once

#include <string>
#include <unordered_map>

#include "bridge/binding_registry.h"

namespace kr {

/// Pairs the classes of one script domain with host types. The first time either side meets a
/// type, the registry hands its internal calls to the runtime; after that a lookup is one probe.
///
/// Locked, unlike the rest of the bridge: a static constructor runs only once, on whichever script
/// thread gets there first, and its class would be of no use ever after if it were turned away.
class ScriptClasses {
 public:
  /// Any of these may be missing.
  struct Support {
    BindingRegistry::RegisterFunc registry = nullptr;
    ScriptPtr unknownType = nullptr;
    ScriptPtr nativeNameAttribute = nullptr;
    ScriptPtr hostFullNameThunk = nullptr;
  };

  ScriptClasses() = default;
  explicit ScriptClasses(const Support& support) : support_(support) {}

  /// Pairs the numbers, the string and the other types that both sides have of their own.
  void RegisterBaseTypes();

  /// A script class announces itself. A name that is known already just gives its state again.
  RegisterState RegisterScriptClass(const std::string& hostTypeName, ScriptPtr scriptClass);

  /// See `KR_MonoEnv::TryGetScriptClsByHostType`.
  ScriptPtr ScriptClassFor(const Type& type, const Type* backupType, bool fallBackToUnknown);

  const Type* HostTypeOf(ScriptPtr scriptClass, const String& hostTypeName);
  String HostTypeNameOf(ScriptPtr scriptClass);

 private:
  struct Registration {
    RegisterState state;
    const Type* hostType;
  };

  /// Registers the name unless it is known. `info` holds what the caller knows.
  /// As `RegisterScriptClass`, for a lookup from the host side.
  Registration RegisterScriptClassChecked(const std::string& name, HostToMonoInfo info);
  /// The first registration of a name: the registry's wrapper runs, and the outcome is recorded.
  Registration Register(const std::string& name, HostToMonoInfo info);
  RegisterState Record(const std::string& name, const HostToMonoInfo& info);
  void Pair(const Type& hostType, ScriptPtr scriptClass);

  ScriptPtr OwnClassOf(const Type& type);
  ScriptPtr NearestBaseClassOf(const Type& type);

  Support support_;
  std::unordered_map<ScriptPtr, const Type*> hostTypes_;
  std::unordered_map<const Type*, ScriptPtr> scriptClasses_;
  /// For types without a class of their own: that of a base, or of the type they crossed as.
  std::unordered_map<const Type*, ScriptPtr> standIns_;
  std::unordered_map<ScriptPtr, String> hostTypeNames_;
  std::unordered_map<std::string, Registration> registrations_;
};

}  // namespace kr
