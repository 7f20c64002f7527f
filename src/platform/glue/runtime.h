#pragma once

// What belongs to the process: the runtime, which starts once, and the host's callbacks.

#include <span>
#include <string>

#include "platform/glue/script_domain.h"

namespace kr::glue {

struct HostCallbacks {
  ImageLoadCallback loadImage = nullptr;
  LogCallback log = nullptr;
  GCCallback proxyCollected = nullptr;
  AssemblyLoadCallback assemblyLoaded = nullptr;
};

/// The domain that scripts run in; null between domains.
inline constinit ScriptDomain* currentDomain = nullptr;

const HostCallbacks& Host();
void Log(LogLevel level, const std::string& message);
/// Whether values of `valueClass` take `size` bytes, as the host's do. The host says that they do
/// not, once for each type: a script may cross such a value every frame.
bool HasHostSize(MonoClass* valueClass, int32_t size);

/// Starts the runtime unless it runs already; the callbacks and the configuration apply either way.
void StartRuntime(const char* libPath, const char* etcPath, const char* configOverride,
                  const HostCallbacks& callbacks);
/// For good: the runtime cannot start a second time in one process. Waits until every thread
/// that `AttachThisThread` attached has ended.
void StopRuntime();

/// Replaces the current domain by an empty one. False if the runtime is not running.
bool OpenDomain(const char* name);
void CloseDomain();

/// How the runtime enters an internal call. A raw one is entered directly; through its own frame,
/// the runtime raises whatever exception the call leaves pending, at the cost of a longer call.
enum class CallFrame { Raw, Runtime };

void AddInternalCall(const char* name, const void* function, CallFrame frame = CallFrame::Raw);

/// Whether this is the thread that opened the current domain, where the host's calls come from.
bool OnDomainThread();

/// Attaches a thread that the runtime does not know yet; it is detached when it ends. Another
/// thread must do this before it makes or holds a script object.
void AttachThisThread();

/// Makes the current domain this thread's for as long as it lives. Empty if there is none.
class DomainEntered {
 public:
  DomainEntered();
  DomainEntered(const DomainEntered&) = delete;
  DomainEntered& operator=(const DomainEntered&) = delete;
  ~DomainEntered();

  explicit operator bool() const { return entered_; }

 private:
  MonoDomain* previous_;
  bool entered_ = false;
};

}  // namespace kr::glue
