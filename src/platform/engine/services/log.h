#pragma once

#include <fmt/core.h>

#include <functional>

#include "base/delegate.h"

namespace kr {

enum class LogType { Error, Assert, Warning, Log, Exception };

constexpr TypeDecl DeclareType(LogType) {
  return DeclareEnum("Engine.LogType", Module::Engine);
}

/// How much of the stack a line of a kind carries: none, what the scripts gave, or all of it.
enum class StackTraceLogType { None, ScriptOnly, Full };

constexpr TypeDecl DeclareType(StackTraceLogType) {
  return DeclareEnum("Engine.StackTraceLogType", Module::Engine);
}

/// Receives the message, its stack text and its kind.
using LogCallback =
    NamedDelegate<"Engine.Application+LogCallback", Module::Engine, void(String, String, LogType)>;

/// The engine's log. Any thread may write to it. What a listener logs reaches the sink but no
/// listener, so a failing listener cannot start an endless report.
struct Log {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.Log", Module::Engine);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  static void Exception(const std::exception& exception) noexcept;
  /// For a `catch (...)` block.
  static void CurrentException() noexcept;
  static void Write(LogType type, std::string_view message, std::string_view stack = {}) noexcept;

  /// Hears what the main thread logs.
  static void AddListener(const LogCallback& listener);
  static void RemoveListener(const LogCallback& listener);

  /// Hears everything, on the thread that logs it.
  static void AddThreadedListener(const LogCallback& listener);
  static void RemoveThreadedListener(const LogCallback& listener);

  static void RemoveAllListeners();

  /// Stops in the debugger when one is attached; does nothing otherwise.
  static void Break();
  /// Kept for the scripts: the log has no console of its own to show.
  static bool& consoleVisible();

  /// Lines of a kind set to `None` reach the sink and the listeners without their stack text.
  static StackTraceLogType stackTraceType(LogType type);
  static void setStackTraceType(LogType type, StackTraceLogType stack);

  /// Where the lines go, one at a time: the terminal, unless another sink is set.
  using Sink = std::function<void(LogType, std::string_view message, std::string_view stack)>;
  static void SetSink(Sink sink);
};

/// Runs `step` and logs what it throws. True if it ran to its end.
template <class Step>
bool Guarded(Step&& step) noexcept {
  try {
    step();
    return true;
  } catch (...) {
    Log::CurrentException();
    return false;
  }
}

/// Raises an event so that one listener's exception does not keep it from the others.
template <class Event, class... Args>
void RaiseGuarded(const Event& event, const Args&... args) {
  for (const Event& listener : event.InvocationList()) Guarded([&] { listener(args...); });
}

}  // namespace kr
