#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bridge/binding_registry.h"

namespace kr {

/// Pairs the classes of one script domain with host types. The first time either side meets a
/// type, the registry hands its internal calls to the runtime; after that a lookup is one probe.
///
/// Locked, unlike the rest of the bridge: a static constructor runs only once, on whichever script
/// thread gets there first, and its class would be of no use ever after if it were turned away.
class ScriptClasses {
 public:
  /// Any of these may be missing but the last, which looks a class up in the domain's assemblies.
  struct Support {
    BindingRegistry::RegisterFunction registry = nullptr;
    ScriptPtr unknownType = nullptr;
    ScriptPtr nativeNameAttribute = nullptr;
    ScriptPtr hostFullNameThunk = nullptr;
    ScriptPtr (*findClass)(const char* nameSpace, const char* name) = &FindInDomain;
  };

  ScriptClasses() = default;
  explicit ScriptClasses(const Support& support) : support_(support) {}

  /// Pairs the numbers, the string and the other types that both sides have of their own.
  void RegisterBaseTypes();

  /// A script class announces itself. A name that is known already just gives its state again.
  RegisterState RegisterScriptClass(const std::string& hostTypeName, ScriptPtr scriptClass);

  /// See `KR_MonoEnv::TryGetScriptClsByHostType`. Whatever a type lacks is searched for once.
  ScriptPtr ScriptClassFor(const Type& type, const Type* backupType, bool fallBackToUnknown);
  /// An assembly was loaded, and may have the classes that were not found before.
  void ForgetMisses();
  /// The same for any environment, from any thread, at any moment, even under the runtime's own
  /// locks: the misses are forgotten at the next lookup.
  static void AssemblyMayLoad();

  /// Whether some proxy of the type was of an interface's class, though the type has a base class
  /// that scripts know. Only then can a proxy fail to be an instance of a class that its type
  /// derives from.
  bool lendsOverBase(const Type& type) const {
    return !lentOverBases_.empty() &&
           std::find(lentOverBases_.begin(), lentOverBases_.end(), &type) != lentOverBases_.end();
  }
  /// See `KR_MonoEnv::HasHostSize`. A type whose class is not found yet has its size.
  bool HasHostSize(const Type& type);

  /// Logs that a value of the type cannot be boxed for the scripts, which have no class for it:
  /// once for each type.
  void ReportUnboxable(const Type& type);

  const Type* HostTypeOf(ScriptPtr scriptClass, const String& hostTypeName);
  String HostTypeNameOf(ScriptPtr scriptClass);

 private:
  static ScriptPtr FindInDomain(const char* nameSpace, const char* name);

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

  bool JudgeSize(const Type& type, ScriptPtr scriptClass);
  void ForgetMissesIfAssembliesLoaded();
  ScriptPtr FindClassByNamingRule(const Type& type) const;
  ScriptPtr OwnClassOf(const Type& type);
  ScriptPtr StandInOf(const Type& type);
  /// The class of the type that a value was declared as, which the value's type may keep.
  ScriptPtr Lend(const Type& type, ScriptPtr declaredClass);
  ScriptPtr NearestBaseClassOf(const Type& type);

  Support support_;
  std::unordered_map<ScriptPtr, const Type*> hostTypes_;
  std::unordered_map<const Type*, ScriptPtr> scriptClasses_;
  /// Types that were found to have no class of their own, since this many assemblies may have
  /// loaded.
  std::unordered_set<const Type*> misses_;
  uint32_t loadsSeen_ = 0;
  /// For types without a class of their own: that of a base, or of the type they first crossed as;
  /// null where there was neither.
  std::unordered_map<const Type*, ScriptPtr> standIns_;
  std::unordered_map<ScriptPtr, String> hostTypeNames_;
  /// The types that `lendsOverBase`; few, if any. Set on the thread of the scripts, and read there
  /// alone, like the proxies' conversions.
  std::vector<const Type*> lentOverBases_;
  std::unordered_map<std::string, Registration> registrations_;
  /// Of the blittable structs and enumerations whose script class was found: whether it has the
  /// host's size.
  std::unordered_map<const Type*, bool> hasHostSize_;
  /// Those whose class was not found, and so pass until an assembly loads.
  std::unordered_set<const Type*> unsized_;
  /// The blittable types whose values were found to have no class to be boxed into.
  std::unordered_set<const Type*> unboxable_;
};

}  // namespace kr
