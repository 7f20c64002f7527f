#include "bridge/mono_env.h"

#include <array>
#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>

#include "base/delegate.h"
#include "base/scope_exit.h"
#include "bridge/array_wrap.h"
#include "bridge/delegate_manager.h"
#include "bridge/guarded_call.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_helper.h"
#include "bridge/reflection_helper.h"
#include "bridge/script_classes.h"
#include "bridge/support_calls.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/script_collector.h"

namespace kr {
namespace {

constexpr const char* kSupportAssembly = "KR_MonoLib";
constexpr const char* kSupportNamespace = "KR_Mono";

/// Converted arguments wait on the stack, where the collector sees them.
constexpr size_t kMaxArguments = 64;

struct AsyncDisposeDelegateData {
  uint32_t guid;
  DelegateHash deleHash;
};

struct Environment {
  /// Guards the next three against threads that drop delegates. Re-entrant, because whoever holds
  /// it may drop one too.
  std::recursive_mutex mutex;
  /// Held shared by other threads' calls into the domain. Closing takes it alone only to wait for
  /// the calls under way, never across the unload: the runtime's own threads call the host then.
  std::shared_mutex otherThreadCalls;
  /// Set while a domain closes. Other threads test it before the lock, so that no new call waits
  /// on it, or keeps the closing waiting, and answer zero at once.
  std::atomic<bool> closing = false;
  std::atomic<bool> refusalLogged = false;
  std::vector<AsyncDisposeDelegateData> releases;
  int64_t id = KR_MonoEnv::kNoEnvironment;
  bool initialized = false;

  ScriptClasses classes;
  KR_MonoDelegateManager delegates;
  ScriptPtr arrayInstanceThunk = nullptr;
  ScriptPtr setHandleIdThunk = nullptr;
};

Environment& Env() {
  static Lasting<Environment> environment;
  return environment.value;
}

/// The local time in 100-nanosecond ticks since the year 1, never the same twice.
int64_t NewEnvironmentId() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  constexpr std::chrono::days kYear1To1970(719'162);
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const Ticks ticks = std::chrono::duration_cast<Ticks>(now.time_since_epoch()) + kYear1To1970 +
                      std::chrono::seconds(local.tm_gmtoff);

  static int64_t lastId = 0;
  lastId = std::max(lastId + 1, ticks.count());
  return lastId;
}

BindingRegistry FindRegistry() {
  if (const BindingRegistry* registry = BindingRegistry::Find(BindingRegistry::kName))
    return *registry;
  static bool reported = false;
  if (!std::exchange(reported, true)) Log::Info("Can't find {}", BindingRegistry::kName);
  return {};
}

void OnGlueLog(int32_t level, const char* message) noexcept {
  switch (static_cast<glue::LogLevel>(level)) {
    case glue::LogLevel::Log:
      return Log::Write(LogType::Log, message);
    case glue::LogLevel::Warnning:
      return Log::Write(LogType::Warning, message);
    case glue::LogLevel::Error:
    case glue::LogLevel::Fatal:
      return Log::Write(LogType::Error, message);
  }
}

void GCCallback(int32_t hostObjId) noexcept {
  GuardedCall([&] { KR_MonoEnv::pool().Remove(hostObjId); });
}

/// The host's source of assemblies. It is asked first for each assembly that the domain loads by
/// name, however the load began: a script's own `Assembly.Load`, or a reference that resolves late.
std::atomic<KR_MonoEnv::ImageLoadCallback> imageSource = nullptr;

void* LoadImage(const char* assemblyName, const char* culture, uint32_t* size) noexcept {
  const KR_MonoEnv::ImageLoadCallback source = imageSource;
  return source ? source(assemblyName, culture, size) : nullptr;
}

/// What the domain has loaded, from the host's source or from a script's bytes, may hold the
/// classes that were missing until now.
void OnAssemblyLoaded() noexcept {
  ScriptClasses::AssemblyMayLoad();
}

/// Does nothing between environments.
void CollectScripts() {
  KR_MonoEnv::InvokeMonoStaticMethodNoArgs("mscorlib", "System", "GC", "Collect");
}

RegisterState RegisterScriptClass(ScriptPtr hostTypeFullName, ScriptPtr scriptTypeObj) noexcept {
  RegisterState state = RegisterState::MissingHost;
  Guarded([&] {
    const String name = KR_MonoDLL::GetStringFromMonoString(hostTypeFullName);
    ScriptPtr scriptClass = KR_MonoDLL::GetMonoClassByTypeObj(scriptTypeObj);
    state = Env().classes.RegisterScriptClass(name.value(), scriptClass);
  });
  return state;
}

ScriptPtr SupportClass(const char* name) {
  return KR_MonoDLL::GetMonoClassByName(kSupportNamespace, name);
}

ScriptPtr SupportThunk(const char* className, const char* methodName, int parameterCount) {
  return KR_MonoDLL::GetMethodThunk(kSupportAssembly, kSupportNamespace, className, methodName,
                                    parameterCount);
}

void BindSupportAssembly(Environment& env) {
  const BindingRegistry registry = FindRegistry();
  env.classes = ScriptClasses({
      .registry = registry.InvokeICallRegistFunc,
      .unknownType = SupportClass("UnknownType"),
      .nativeNameAttribute = SupportClass("NativeNameAttribute"),
      .hostFullNameThunk = SupportThunk("NativeUtility", "GetReflectionTypeHostFullName", 1),
  });
  env.classes.RegisterBaseTypes();
  env.delegates.Initialize(registry.DelegateAdapterCreateFunc, SupportClass("DelegateAdapter"));
  env.arrayInstanceThunk = SupportThunk("NativeUtility", "InstanceArray", 3);
  env.setHandleIdThunk = SupportThunk("DelegateAdapter", "SetHandleId", 2);

  std::vector<SupportCall> calls = {{"KR_Mono.NativeUtility::RegisterScriptClass",
                                     reinterpret_cast<const void*>(&RegisterScriptClass)}};
  for (SupportCall& call : KR_MonoReflectionHelper::internalCalls())
    calls.push_back(std::move(call));
  BindSupportCalls(calls);
  // Arrays are part of the support assembly, and must work without a registry.
  System_Array_Wrap::RegistInternalCalls(nullptr);
}

/// Lets the calls of other threads under way finish, and turns away those that come later. The
/// caller clears the flag again, whether this returns or throws.
void TurnAwayOtherThreads(Environment& env) {
  env.refusalLogged = false;
  env.closing = true;
  // A call that found the flag clear either holds the lock already, and is waited for here, or
  // takes it after this and finds the flag set.
  const std::unique_lock drained(env.otherThreadCalls);
}

void Unload(Environment& env, bool quit) {
  const ScopeExit reopen = [&env] { env.closing = false; };
  TurnAwayOtherThreads(env);
  {
    const std::lock_guard lock(env.mutex);
    env.initialized = false;
    env.releases.clear();
    env.id = KR_MonoEnv::kNoEnvironment;
  }
  // Before the unload, whose finalisers may invoke host delegates, and after which the destructors
  // that follow may: from now on each answers zero. No lock is held across the unload, because
  // the runtime waits there for its finaliser thread, which may drop a delegate or log.
  env.delegates.Close();
  if (quit) {
    KR_MonoDLL::CleanupMono();
  } else {
    KR_MonoDLL::UnloadScriptDomain();
  }
  env.delegates.Cleanup();
  env.classes = {};
  System_Array_Wrap::ReleasePins();
  KR_MonoEnv::pool().Clear();
}

}  // namespace

void KR_MonoEnv::Init(const String& libPath, const String& etcPath, const String& configOverride,
                      ImageLoadCallback imageLoadCallback) {
  Cleanup(false);
  if (const std::optional<std::string> missing = GlueLibrary::Resolve()) {
    Log::Error("The scripts cannot start: {}", *missing);
    return;
  }

  Environment& env = Env();
  const std::lock_guard lock(env.mutex);
  ScriptThread::Adopt();
  pool().Clear();
  imageSource = imageLoadCallback;
  KR_MonoDLL::InitMono(libPath.c_str(), etcPath.c_str(),
                       configOverride.empty() ? nullptr : configOverride.c_str(), &LoadImage,
                       &OnGlueLog, &GCCallback, &OnAssemblyLoaded);
  KR_MonoDLL::CreateScriptDomain(kSupportAssembly);
  // The glue has logged why, if it made no domain or found no support assembly.
  if (!SupportClass("NativeUtility")) return;
  BindSupportAssembly(env);
  env.initialized = true;
  env.id = NewEnvironmentId();
  ScriptCollector::Install(&CollectScripts);
}

void KR_MonoEnv::Cleanup(bool quit) {
  if (isScriptRunning())
    throw InvalidOperationException(
        "The script domain cannot be unloaded while a script is running.");
  if (Environment& env = Env(); env.initialized) Unload(env, quit);
  Log::Info("Cleanup Over");
}

void KR_MonoEnv::Tick() {
  // A call in progress only borrows its receiver from the table.
  if (!isScriptRunning()) KR_MonoDLL::GC();

  Environment& env = Env();
  const std::lock_guard lock(env.mutex);
  for (const auto& [guid, deleHash] : env.releases) env.delegates.FreeDelegate(deleHash, guid);
  env.releases.clear();
}

bool KR_MonoEnv::initialized() {
  return Env().initialized;
}

bool KR_MonoEnv::isScriptRunning() {
  return ScriptFrame::isOnStack();
}

int64_t KR_MonoEnv::scriptEnvId() {
  return Env().id;
}

KR_MonoDelegateManager& KR_MonoEnv::delegateManager() {
  return Env().delegates;
}

void KR_MonoEnv::LoadAssembly(const String& assemblyName) {
  if (!initialized()) return;
  KR_MonoDLL::LoadAssemblyByName(assemblyName.c_str());
  Env().classes.ForgetMisses();
}

ScriptPtr KR_MonoEnv::InvokeMonoStaticMethodNoArgs(const String& assemblyName,
                                                   const String& nameSpace, const String& className,
                                                   const String& methodName) {
  if (!initialized()) return nullptr;
  return KR_MonoDLL::InvokeMonoStaticMethodNoArgs(assemblyName.c_str(), nameSpace.c_str(),
                                                  className.c_str(), methodName.c_str());
}

ScriptPtr KR_MonoEnv::InvokeMonoStaticMethod(const String& assemblyName, const String& nameSpace,
                                             const String& className, const String& methodName,
                                             std::span<const Ref<Object>> args) {
  if (!initialized()) return nullptr;
  if (args.empty())
    return InvokeMonoStaticMethodNoArgs(assemblyName, nameSpace, className, methodName);
  if (args.size() > kMaxArguments)
    throw ArgumentException("Too many arguments for a script method.");

  std::array<ScriptPtr, kMaxArguments> converted{};
  try {
    for (size_t i = 0; i < args.size(); ++i)
      converted[i] = KR_MonoHelper::GetMonoObjectPtr(args[i].get(), true);
  } catch (const RefusedValue&) {
    return nullptr;  // Said once already; the method is not called with a value it cannot take.
  }
  return KR_MonoDLL::InvokeMonoStaticMethod(assemblyName.c_str(), nameSpace.c_str(),
                                            className.c_str(), methodName.c_str(), converted.data(),
                                            static_cast<int32_t>(args.size()));
}

Ref<DelegateObject> KR_MonoEnv::GetDelegate(ScriptPtr delePtr, std::string_view hostFullName) {
  return Env().delegates.GetHostDelegate(delePtr, hostFullName, nullptr);
}

Ref<DelegateObject> KR_MonoEnv::GetDelegate(ScriptPtr delePtr, ScriptPtr classPtr) {
  return Env().delegates.GetHostDelegate(delePtr, GetHostTypeNameByClassPtr(classPtr), classPtr);
}

std::shared_lock<std::shared_mutex> KR_MonoEnv::HoldDomain() {
  Environment& env = Env();
  if (!env.closing) {
    std::shared_lock hold(env.otherThreadCalls);
    if (!env.closing) return hold;
  }
  if (!env.refusalLogged.exchange(true))
    Log::Warning(
        "A script callback was called on another thread while the scripts closed; it "
        "answered zero.");
  return {};
}

void KR_MonoEnv::AsyncDisposeDelegate(uint32_t guid, DelegateHash deleHash, int64_t envId) {
  Environment& env = Env();
  const std::lock_guard lock(env.mutex);
  if (envId == env.id && envId != kNoEnvironment) env.releases.push_back({guid, deleHash});
}

ScriptPtr KR_MonoEnv::CreateOrFindWeakRefMonoObj(ScriptPtr classPtr, int32_t handleId,
                                                 bool isDelegate) {
  ScriptPtr proxy = KR_MonoDLL::CreateOrFindWeakRefMonoObj(
      classPtr, handleId, isDelegate ? Env().setHandleIdThunk : nullptr);
  if (!proxy) pool().Remove(handleId);
  return proxy;
}

ScriptPtr KR_MonoEnv::CreateArrayInstance(ScriptPtr elementScriptSystemType, int32_t handleId,
                                          bool blittable) {
  ScriptPtr thunk = Env().arrayInstanceThunk;
  if (!thunk || !elementScriptSystemType) return nullptr;
  return KR_MonoDLL::CreateArrayInstance(thunk, elementScriptSystemType, handleId, blittable);
}

ScriptPtr KR_MonoEnv::InvokeSupportMethod(const char* methodName, std::span<const ScriptPtr> args) {
  return KR_MonoDLL::InvokeMonoStaticMethod(kSupportAssembly, kSupportNamespace, "NativeUtility",
                                            methodName, args.data(),
                                            static_cast<int32_t>(args.size()));
}

bool KR_MonoEnv::TryGetScriptClsByHostType(const Type& type, const Type* backupType,
                                           ScriptPtr& scriptClass, bool fallback2UnknownClass) {
  scriptClass = Env().classes.ScriptClassFor(type, backupType, fallback2UnknownClass);
  return scriptClass != nullptr;
}

bool KR_MonoEnv::ProxiesMayLackTheirBase(const Type& type) {
  return Env().classes.lendsOverBase(type);
}

bool KR_MonoEnv::HasHostSize(const Type& type) {
  return Env().classes.HasHostSize(type);
}

void KR_MonoEnv::ReportUnboxable(const Type& type) {
  Env().classes.ReportUnboxable(type);
}

const Type* KR_MonoEnv::TryGetHostTypeByClassPtr(ScriptPtr classPtr, const String& hostFullName) {
  return Env().classes.HostTypeOf(classPtr, hostFullName);
}

String KR_MonoEnv::GetHostTypeNameByClassPtr(ScriptPtr classPtr) {
  return Env().classes.HostTypeNameOf(classPtr);
}

const Type* KR_MonoEnv::TryConvertToHostType(ScriptPtr scriptTypeObj) {
  return TryGetHostTypeByClassPtr(KR_MonoDLL::GetMonoClassByTypeObj(scriptTypeObj));
}

}  // namespace kr
