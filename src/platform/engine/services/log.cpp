/*
 * Hands each line to one sink, the terminal by default, and then to the listeners. `Write` drops
 * unwanted stack text, calls the sink and copies the listener lists under one mutex, then raises
 * the copy after releasing it, so a slow listener does not hold up other threads. A flag for each
 * thread keeps what a listener logs away from the listeners.
 */
#include "platform/engine/services/log.h"

#include <signal.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <mutex>

#include "base/exception.h"
#include "base/service.h"
#include "platform/engine/services/main_thread.h"

namespace kr {
namespace {

struct LogState {
  // Recursive because the sink runs while it is held: a sink that calls back into `Log` on the
  // same thread would otherwise deadlock.
  std::recursive_mutex mutex;
  Log::Sink sink;
  LogCallback listeners;
  LogCallback threadedListeners;
  std::array<StackTraceLogType, 5> stackTypes;

  LogState() { stackTypes.fill(StackTraceLogType::ScriptOnly); }
};

// A negative kind is refused too, since the cast turns -1 into a huge index. `Write` does its own
// range test instead, because a throw out of a `noexcept` function ends the process.
size_t KindIndex(LogType type) {
  const auto index = static_cast<size_t>(type);
  if (index >= 5) throw ArgumentOutOfRangeException("There is no such kind of log line.");
  return index;
}

// Never destroyed: other threads may still log while the process ends.
LogState& State() {
  static auto* state = new LogState;
  return *state;
}

thread_local bool insideListener = false;

void WriteToTerminal(LogType type, std::string_view message, std::string_view stack) {
  // In the order of `LogType`, whose value is the index. A kind beyond the table is printed
  // without a label.
  constexpr const char* kLabels[] = {"error: ", "assertion: ", "warning: ", "", "exception: "};
  std::FILE* stream = type == LogType::Log ? stdout : stderr;
  const auto kind = static_cast<size_t>(type);
  std::string text =
      fmt::format("{}{}\n{}", kind < std::size(kLabels) ? kLabels[kind] : "", message, stack);
  if (!text.ends_with('\n')) text += '\n';
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace

void Log::Exception(const std::exception& exception) noexcept {
  if (const auto* ours = dynamic_cast<const kr::Exception*>(&exception)) {
    Write(LogType::Exception, ours->ToString(), ours->stackTrace());
  } else {
    Write(LogType::Exception, fmt::format("Exception: {}", exception.what()));
  }
}

void Log::CurrentException() noexcept {
  try {
    // Rethrows the exception being handled to learn its type. Outside a `catch` block there is
    // none, and this would end the process.
    throw;
  } catch (const std::exception& exception) {
    Exception(exception);
  } catch (...) {
    Write(LogType::Exception, "An exception of an unknown kind was thrown.");
  }
}

void Log::Write(LogType type, std::string_view message, std::string_view stack) noexcept {
  LogCallback listeners;
  {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    const auto kind = static_cast<size_t>(type);
    if (kind < state.stackTypes.size() && state.stackTypes[kind] == StackTraceLogType::None) {
      stack = {};
    }
    state.sink ? state.sink(type, message, stack) : WriteToTerminal(type, message, stack);
    // Comes after the sink, so a line logged by a listener is still written out.
    if (insideListener) return;
    // On other threads `listeners` stays empty here, and just the threaded ones are told.
    if (MainThread::IsCurrent()) listeners = state.listeners;
    listeners += state.threadedListeners;
  }
  insideListener = true;
  // What a listener throws is caught and logged while the flag is still set, so that report goes
  // to the sink alone, and the flag is reset afterwards.
  RaiseGuarded(listeners, String(message), String(stack), type);
  insideListener = false;
}

void Log::AddListener(const LogCallback& listener) {
  const std::lock_guard lock(State().mutex);
  State().listeners += listener;
}

void Log::RemoveListener(const LogCallback& listener) {
  const std::lock_guard lock(State().mutex);
  State().listeners -= listener;
}

void Log::AddThreadedListener(const LogCallback& listener) {
  const std::lock_guard lock(State().mutex);
  State().threadedListeners += listener;
}

void Log::RemoveThreadedListener(const LogCallback& listener) {
  const std::lock_guard lock(State().mutex);
  State().threadedListeners -= listener;
}

// A `Write` that has already taken its copy still calls the listeners removed here.
void Log::RemoveAllListeners() {
  const std::lock_guard lock(State().mutex);
  State().listeners = nullptr;
  State().threadedListeners = nullptr;
}

StackTraceLogType Log::stackTraceType(LogType type) {
  const std::lock_guard lock(State().mutex);
  return State().stackTypes[KindIndex(type)];
}

void Log::setStackTraceType(LogType type, StackTraceLogType stack) {
  if (stack < StackTraceLogType::None || stack > StackTraceLogType::Full) {
    throw ArgumentOutOfRangeException("There is no such kind of stack trace.");
  }
  const std::lock_guard lock(State().mutex);
  State().stackTypes[KindIndex(type)] = stack;
}

void Log::Break() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return;
  char line[256];
  int tracer = 0;
  while (std::fgets(line, sizeof line, status)) {
    // The kernel gives 0 here when no process is tracing this one.
    if (std::sscanf(line, "TracerPid: %d", &tracer) == 1) break;
  }
  std::fclose(status);
  if (tracer == 0) return;
  // A debugger sees the signal even while it is ignored; a tracer that passes signals on, as a
  // system-call logger does, must not end the process with it.
  struct sigaction ignore = {};
  struct sigaction previous = {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGTRAP, &ignore, &previous);
  std::raise(SIGTRAP);
  sigaction(SIGTRAP, &previous, nullptr);
}

bool& Log::consoleVisible() {
  struct Console {
    bool visible = false;
  };
  return Service<Console>().visible;
}

void Log::SetSink(Sink sink) {
  const std::lock_guard lock(State().mutex);
  // An empty sink brings the terminal back, as `Write` tests for one on each line.
  State().sink = std::move(sink);
}

}  // namespace kr
