#include "platform/glue/runtime.h"

#include <mono/jit/jit.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/mono-config.h>
#include <mono/metadata/mono-debug.h>
#include <mono/metadata/threads.h>
#include <mono/utils/mono-logger.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "platform/glue/foreign_externs.h"
#include "platform/glue/method_passing.h"
#include "platform/glue/refused_calls.h"
#include "platform/glue/text.h"

namespace kr::glue {
namespace {

/// By default an exception that leaves a thread or a finaliser of the scripts ends the process.
constexpr const char* kKeepRunningAfterExceptions =
    R"(<configuration><legacyUnhandledExceptionPolicy enabled="1"/></configuration>)";

enum class Phase { NotStarted, Running, Stopped };

/// Other threads read it when they attach and when they end.
std::atomic<Phase> phase = Phase::NotStarted;
std::atomic<std::thread::id> domainThread;
HostCallbacks host;
std::unique_ptr<ScriptDomain> ownedDomain;
std::mutex internalCallsMutex;
/// Looked up by the name as given, so that a name added again costs no copy.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};
std::unordered_map<std::string, const void*, NameHash, std::equal_to<>> internalCalls;
/// A thread that ends lets go of the runtime under it, and the runtime is marked stopped under it,
/// so that no thread detaches from a runtime that is being torn down.
std::mutex detachingMutex;

/// A thread of the host's that called into the scripts. The runtime must let go of it before it
/// ends, and cannot once it has stopped.
class Attachment {
 public:
  Attachment() = default;
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;
  ~Attachment() {
    if (!thread_) return;
    const std::lock_guard lock(detachingMutex);
    if (phase == Phase::Running) mono_thread_detach(thread_);
  }

  void Attach() { thread_ = mono_thread_attach(mono_get_root_domain()); }

 private:
  MonoThread* thread_ = nullptr;
};

thread_local Attachment attachment;

void OnRuntimeMessage(const char* /*source*/, const char* level, const char* message,
                      mono_bool fatal, void* /*unused*/) {
  if (fatal) {
    Log(LogLevel::Fatal, message);
    std::abort();  // The runtime does not expect this handler to return.
  }
  const std::string_view severity = level ? level : "";
  if (severity == "error" || severity == "critical") {
    Log(LogLevel::Error, message);
  } else {
    Log(severity == "warning" ? LogLevel::Warnning : LogLevel::Log, message);
  }
}

/// Gives the host the first say on every assembly; what it lacks comes from the class library.
MonoAssembly* OnAssemblyNeeded(MonoAssemblyName* name, char** /*searchPath*/, void* /*unused*/) {
  if (!currentDomain || mono_domain_get() != currentDomain->get()) return nullptr;
  const char* culture = mono_assembly_name_get_culture(name);
  return currentDomain->LoadFromHost(mono_assembly_name_get_name(name), culture ? culture : "");
}

/// Every assembly that the current domain loads: by name, from bytes, or as a reference.
void OnAssemblyLoaded(MonoAssembly* assembly, void* /*unused*/) {
  if (!currentDomain || mono_domain_get() != currentDomain->get()) return;
  currentDomain->Loaded(assembly);
  if (host.assemblyLoaded) host.assemblyLoaded();
}

/// A library directory without a class library holds native code only; the installed one serves.
void SetDirectories(const char* libPath, const char* etcPath) {
  const bool hasClassLibrary =
      libPath && access((std::string(libPath) + "/mono/4.5/mscorlib.dll").c_str(), R_OK) == 0;
  mono_set_dirs(hasClassLibrary ? libPath : nullptr, etcPath && *etcPath ? etcPath : nullptr);
}

void Boot(const char* libPath, const char* etcPath) {
  // Cooperative suspension would make every internal call switch modes, at ten times the cost.
  setenv("MONO_THREADS_SUSPEND", "preemptive", 1);
  mono_set_signal_chaining(1);  // The Java runtime handles signals of its own.
  SetDirectories(libPath, etcPath);
  mono_config_parse(nullptr);
  mono_config_parse_memory(kKeepRunningAfterExceptions);
  // Lets the frames of a failed call name file and line where an assembly came with its symbols.
  // It must precede the runtime's start; the JIT then keeps line tables, which only a trace reads.
  mono_debug_init(MONO_DEBUG_FORMAT_MONO);
  mono_jit_init_version("Korvalith", "v4.0.30319");
  mono_trace_set_log_handler(OnRuntimeMessage, nullptr);
  mono_trace_set_printerr_handler([](const char* text, mono_bool) { Log(LogLevel::Error, text); });
  mono_install_assembly_preload_hook(OnAssemblyNeeded, nullptr);
  mono_install_assembly_load_hook(OnAssemblyLoaded, nullptr);
  phase = Phase::Running;
}

}  // namespace

const HostCallbacks& Host() {
  return host;
}

void Log(LogLevel level, const std::string& message) {
  if (host.log) host.log(static_cast<int32_t>(level), message.c_str());
}

bool HasHostSize(MonoClass* valueClass, int32_t size) {
  return mono_class_value_size(valueClass, nullptr) == size;
}

void StartRuntime(const char* libPath, const char* etcPath, const char* configOverride,
                  const HostCallbacks& callbacks) {
  host = callbacks;
  if (phase == Phase::Stopped) {
    Log(LogLevel::Fatal, "The script runtime was shut down and cannot start again");
    return;
  }
  if (phase == Phase::NotStarted) Boot(libPath, etcPath);
  if (configOverride) mono_config_parse_memory(configOverride);
}

void StopRuntime() {
  {
    const std::lock_guard lock(detachingMutex);
    if (phase != Phase::Running) return;
    phase = Phase::Stopped;
  }
  CloseDomain();
  mono_jit_cleanup(mono_get_root_domain());
}

bool OpenDomain(const char* name) {
  if (phase != Phase::Running) return false;
  CloseDomain();
  ForgetRefusals();
  ForgetHeaps();
  ForgetForeignExterns();
  ownedDomain = std::make_unique<ScriptDomain>(name);
  currentDomain = ownedDomain.get();
  domainThread = std::this_thread::get_id();
  return true;
}

void CloseDomain() {
  if (!currentDomain) return;
  currentDomain->Unload();
  currentDomain = nullptr;
  ownedDomain.reset();
}

void AddInternalCall(const char* name, const void* function, CallFrame frame) {
  if (phase != Phase::Running) return;
  const std::lock_guard lock(internalCallsMutex);
  // The runtime keeps these across domains, and leaks a copy of each name that is added again.
  auto known = internalCalls.find(std::string_view(name));
  if (known == internalCalls.end()) known = internalCalls.emplace(name, nullptr).first;
  if (known->second == function) return;
  known->second = function;
  if (frame == CallFrame::Raw) {
    mono_dangerous_add_raw_internal_call(name, function);
  } else {
    mono_add_internal_call(name, function);
  }
}

bool OnDomainThread() {
  return domainThread.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

void AttachThisThread() {
  // The runtime's own threads, and those attached already, have a domain.
  if (phase == Phase::Running && !mono_domain_get()) attachment.Attach();
}

DomainEntered::DomainEntered() : previous_(mono_domain_get()) {
  if (currentDomain && previous_) entered_ = mono_domain_set(currentDomain->get(), false);
}

DomainEntered::~DomainEntered() {
  if (entered_) mono_domain_set(previous_, false);
}

}  // namespace kr::glue
