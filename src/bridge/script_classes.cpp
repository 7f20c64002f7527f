#include "bridge/script_classes.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string_view>

#include "base/array.h"
#include "base/delegate.h"
#include "bridge/mono_dll.h"
#include "bridge/type_extensions.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

constinit std::recursive_mutex mutex;
/// Counts the assemblies that may have loaded. Loading one holds locks of the runtime's that a
/// lookup here may want, so the load only counts, and the lookup catches up.
constinit std::atomic<uint32_t> assemblyLoads = 0;

constexpr std::string_view kArrayBaseKey = "System.Array";

constexpr TypeGetter kBaseTypes[] = {
    &TypeOf<bool>,      &TypeOf<uint8_t>,    &TypeOf<int8_t>,        &TypeOf<int16_t>,
    &TypeOf<uint16_t>,  &TypeOf<int32_t>,    &TypeOf<uint32_t>,      &TypeOf<int64_t>,
    &TypeOf<uint64_t>,  &TypeOf<IntPtr>,     &TypeOf<UIntPtr>,       &TypeOf<char16_t>,
    &TypeOf<float>,     &TypeOf<double>,     &TypeOf<Type>,          &Type::EnumBase,
    &Type::ValueBase,   &TypeOf<String>,     &TypeOf<Object>,        &TypeOf<Decimal>,
    &TypeOf<Exception>, &Type::DelegateBase, &TypeOf<DelegateObject>};

/// The script classes of these are the runtime's own, and cannot carry a handle.
bool IsSharedBaseType(const Type& type) {
  return std::any_of(std::begin(kBaseTypes), std::end(kBaseTypes),
                     [&](TypeGetter base) { return &base() == &type; });
}

template <class Map, class Key>
typename Map::mapped_type ValueOrNull(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

/// A value wanted as one of these must be of its class: a script tests it with `is`, and no base
/// class of the value passes that test.
bool IsDeclaredFirst(const Type& declared) {
  return declared.isInterface() || declared.kind() == TypeKind::StaticClass;
}

/// Values of these cross as raw bytes, in place or through pointers.
bool CrossesAsBytes(const Type& type) {
  return type.kind() == TypeKind::BlittableStruct || type.kind() == TypeKind::Enum;
}

}  // namespace

ScriptPtr ScriptClasses::FindInDomain(const char* nameSpace, const char* name) {
  return KR_MonoDLL::GetMonoClassByName(nameSpace, name);
}

ScriptPtr ScriptClasses::FindClassByNamingRule(const Type& type) const {
  return support_.findClass(TypeExtensions::GetMonoNamespace(type).c_str(),
                            TypeExtensions::GetScriptClassName(type).c_str());
}

void ScriptClasses::RegisterBaseTypes() {
  const std::lock_guard lock(mutex);
  for (const TypeGetter getter : kBaseTypes) {
    const Type& type = getter();
    const std::string nameSpace(type.namespaceName());
    if (ScriptPtr scriptClass = support_.findClass(nameSpace.c_str(), type.name().c_str())) {
      Pair(type, scriptClass);
    } else {
      Log::Warning("Register base class {} failed", type.fullName());
    }
  }
}

RegisterState ScriptClasses::RegisterScriptClass(const std::string& hostTypeName,
                                                 ScriptPtr scriptClass) {
  const std::lock_guard lock(mutex);
  if (const auto known = registrations_.find(hostTypeName); known != registrations_.end())
    return known->second.state;
  return Register(hostTypeName, {.monoClassPtr = scriptClass}).state;
}

ScriptClasses::Registration ScriptClasses::RegisterScriptClassChecked(const std::string& name,
                                                                      HostToMonoInfo info) {
  // The array base's internal calls are added when the domain starts, and its class pairs itself
  // when it announces itself; a lookup from the host side runs and records nothing for it.
  if (name == kArrayBaseKey) return {RegisterState::Wrapped, &TypeOf<ArrayObject>()};
  if (const auto known = registrations_.find(name); known != registrations_.end())
    return known->second;
  return Register(name, info);
}

ScriptClasses::Registration ScriptClasses::Register(const std::string& name, HostToMonoInfo info) {
  if (support_.registry) support_.registry(name, info);
  if (!info.hostType) info.hostType = Type::Find(name);
  if (!info.monoClassPtr && info.hostType)
    info.monoClassPtr = FindClassByNamingRule(*info.hostType);
  if (info.registerFunc) {
    // The wrapper asks whether its values fit before it hands over its calls, and a struct's own
    // class is the one to ask about the struct.
    if (info.hostType && info.monoClassPtr && CrossesAsBytes(*info.hostType) &&
        !hasHostSize_.contains(info.hostType))
      JudgeSize(*info.hostType, info.monoClassPtr);
    info.registerFunc(info.monoClassPtr);
  }
  return registrations_[name] = {Record(name, info), info.hostType};
}

RegisterState ScriptClasses::Record(const std::string& name, const HostToMonoInfo& info) {
  if (!info.monoClassPtr) return RegisterState::MissingScript;
  hostTypeNames_.emplace(info.monoClassPtr, name);
  if (!info.hostType) return RegisterState::MissingHost;
  Pair(*info.hostType, info.monoClassPtr);
  return info.registerFunc ? RegisterState::Wrapped : RegisterState::Reflection;
}

void ScriptClasses::Pair(const Type& hostType, ScriptPtr scriptClass) {
  hostTypes_.emplace(scriptClass, &hostType);
  ScriptPtr earlier = std::exchange(scriptClasses_[&hostType], scriptClass);
  if (!earlier) return;
  if (scriptClass == support_.unknownType) {
    Log::Error("{} already initialized by UnknownType", hostType.fullName());
  } else if (scriptClass != earlier) {
    Log::Error("{} already initialized by {}", hostType.fullName(),
               KR_MonoDLL::GetFullNameByClassPtr(scriptClass).text());
  }
}

ScriptPtr ScriptClasses::ScriptClassFor(const Type& type, const Type* backupType,
                                        bool fallBackToUnknown) {
  const std::lock_guard lock(mutex);
  ForgetMissesIfAssembliesLoaded();
  if (ScriptPtr own = OwnClassOf(type)) return own;
  if (type.kind() == TypeKind::Enum) return nullptr;

  const Type* declared = backupType && !IsSharedBaseType(*backupType) ? backupType : nullptr;
  if (declared && IsDeclaredFirst(*declared)) {
    if (ScriptPtr wanted = OwnClassOf(*declared)) return Lend(type, wanted);
  }
  if (ScriptPtr standIn = StandInOf(type)) return standIn;
  if (ScriptPtr wanted = declared ? OwnClassOf(*declared) : nullptr) return Lend(type, wanted);
  return fallBackToUnknown ? support_.unknownType : nullptr;
}

void ScriptClasses::ForgetMisses() {
  const std::lock_guard lock(mutex);
  misses_.clear();
  unsized_.clear();
  std::erase_if(standIns_, [](const auto& entry) { return entry.second == nullptr; });
}

void ScriptClasses::AssemblyMayLoad() {
  assemblyLoads.fetch_add(1, std::memory_order_relaxed);
}

void ScriptClasses::ForgetMissesIfAssembliesLoaded() {
  const uint32_t loads = assemblyLoads.load(std::memory_order_relaxed);
  if (loads == std::exchange(loadsSeen_, loads)) return;
  ForgetMisses();
}

ScriptPtr ScriptClasses::OwnClassOf(const Type& type) {
  if (ScriptPtr paired = ValueOrNull(scriptClasses_, &type)) return paired;
  if (misses_.contains(&type)) return nullptr;
  const std::string key = TypeExtensions::GetRegistryKey(type);
  const bool isKnown = type.isArray() || key == kArrayBaseKey || registrations_.contains(key);
  if (!isKnown) Register(key, {.hostType = &type});
  ScriptPtr scriptClass = ValueOrNull(scriptClasses_, &type);

  // A name registered before may have its class in an assembly that was loaded since.
  if (!scriptClass && isKnown && (scriptClass = FindClassByNamingRule(type)))
    Pair(type, scriptClass);
  if (!scriptClass) misses_.insert(&type);
  return scriptClass;
}

ScriptPtr ScriptClasses::StandInOf(const Type& type) {
  if (const auto known = standIns_.find(&type); known != standIns_.end()) return known->second;
  ScriptPtr base = NearestBaseClassOf(type);
  return standIns_[&type] = base;
}

ScriptPtr ScriptClasses::Lend(const Type& type, ScriptPtr declaredClass) {
  // A type without a base that scripts know keeps the class of the first type it was declared as.
  if (!StandInOf(type)) standIns_[&type] = declaredClass;
  if (standIns_[&type] != declaredClass && !lendsOverBase(type)) lentOverBases_.push_back(&type);
  return declaredClass;
}

ScriptPtr ScriptClasses::NearestBaseClassOf(const Type& type) {
  for (const Type* base = type.base(); base && !IsSharedBaseType(*base); base = base->base()) {
    if (ScriptPtr scriptClass = OwnClassOf(*base)) return scriptClass;
  }
  return nullptr;
}

bool ScriptClasses::HasHostSize(const Type& type) {
  if (!CrossesAsBytes(type)) return true;
  const std::lock_guard lock(mutex);
  ForgetMissesIfAssembliesLoaded();
  if (const auto known = hasHostSize_.find(&type); known != hasHostSize_.end())
    return known->second;
  if (unsized_.contains(&type)) return true;
  ScriptPtr scriptClass = ValueOrNull(scriptClasses_, &type);
  if (!scriptClass) scriptClass = FindClassByNamingRule(type);
  if (scriptClass) return JudgeSize(type, scriptClass);
  unsized_.insert(&type);
  return true;
}

void ScriptClasses::ReportUnboxable(const Type& type) {
  const std::lock_guard lock(mutex);
  if (unboxable_.insert(&type).second)
    Log::Error("Can't find boxHelper for blittable type {}", type.fullName());
}

bool ScriptClasses::JudgeSize(const Type& type, ScriptPtr scriptClass) {
  // The glue boxes a value only into a class of the value's size.
  const std::vector<std::byte> zero(type.ops().size);
  const bool fits = KR_MonoDLL::BoxValueTypeToMonoObject(scriptClass, zero.data(),
                                                         static_cast<int32_t>(zero.size()));
  if (!fits) {
    Log::Error("{} differs in size from the host's value",
               KR_MonoDLL::GetFullNameByClassPtr(scriptClass).text());
  }
  return hasHostSize_[&type] = fits;
}

const Type* ScriptClasses::HostTypeOf(ScriptPtr scriptClass, const String& hostTypeName) {
  const std::lock_guard lock(mutex);
  if (!scriptClass) return nullptr;
  if (const Type* paired = ValueOrNull(hostTypes_, scriptClass)) return paired;

  // An interface or a delegate type shares its name with its adapter class, and only that can be
  // a proxy. So the registration is left to find the class, and this one just leads to the type.
  const String name = hostTypeName.isNull() ? HostTypeNameOf(scriptClass) : hostTypeName;
  const Type* hostType =
      name.isNull() ? nullptr : RegisterScriptClassChecked(name.text(), {}).hostType;
  if (!hostType) {
    Log::Error("Can't find {} in host project", name.text());
    return nullptr;
  }
  hostTypes_.emplace(scriptClass, hostType);
  const bool isAdapted =
      hostType->isInterface() || hostType->isArray() || TypeExtensions::IsDelegate(*hostType);
  if (!isAdapted) scriptClasses_.emplace(hostType, scriptClass);
  return hostType;
}

String ScriptClasses::HostTypeNameOf(ScriptPtr scriptClass) {
  const std::lock_guard lock(mutex);
  if (!scriptClass) return nullptr;
  if (const auto known = hostTypeNames_.find(scriptClass); known != hostTypeNames_.end())
    return known->second;
  String name = KR_MonoDLL::GetHostTypeNameByClassPtr(scriptClass, support_.nativeNameAttribute);
  if (name.isNull())
    name = KR_MonoDLL::GetReflectionTypeHostFullName(support_.hostFullNameThunk, scriptClass);
  return hostTypeNames_[scriptClass] = name;
}

}  // namespace kr
