/*
 * Words the library's messages and passes them to the engine's log. Lines built here go through
 * `Write`, which adds the prefix and asks the `willLog` hook. Warnings pass `Warn` first, which
 * drops them at priority 0 and appends the tween's details in debug mode; plain messages, errors
 * and reports skip that test.
 */
#include "platform/packages/tweening/tween_log.h"

#include "base/box.h"
#include "platform/packages/tweening/global_settings.h"
#include "platform/packages/tweening/tween.h"

namespace kr::tweening {

namespace {

/// Keeps a hook that logs through the library from being asked about its own lines.
struct HookState {
  bool running = false;
};

bool IsWanted(LogType type, const std::string& line) {
  const WillLog hook = GlobalSettings::Get().willLog;
  // A line logged by the hook itself finds the flag set and is written without asking, which would
  // otherwise recurse without end.
  if (!hook || std::exchange(Service<HookState>().running, true)) return true;
  bool wanted = true;
  // `Guarded` stops an exception here, so the flag is reset below and the line is still written.
  Guarded([&] { wanted = hook(type, BoxValue(line)); });
  Service<HookState>().running = false;
  return wanted;
}

void Write(LogType type, std::string_view message) {
  const std::string line = fmt::format("Tweening: {}", message);
  if (IsWanted(type, line)) Log::Write(type, line);
}

std::string Describe(const Tween* tween) {
  // Empty outside debug mode, so that `Warn` can append it regardless. A killed tween shows no
  // ids, because `Tween::End` clears them.
  if (!tween || !GlobalSettings::Get().debugMode) return "";
  std::string details;
  if (!tween->debugTargetId.empty())
    details += fmt::format(" [target {}]", tween->debugTargetId.text());
  if (tween->id.get()) details += fmt::format(" [id {}]", tween->id->ToString().text());
  if (!tween->stringId.empty()) details += fmt::format(" [id {}]", tween->stringId.text());
  if (tween->intId != Tween::kNoId) details += fmt::format(" [id {}]", tween->intId);
  return details;
}

std::string TextOf(const Ref<Object>& message) {
  return message.get() ? message->ToString().text() : "null";
}

}  // namespace

void TweenLog::Info(const Ref<Object>& message) {
  Write(LogType::Log, TextOf(message));
}

void TweenLog::Warning(const Ref<Object>& message, const Ref<Tween>& tween) {
  Warn(TextOf(message), tween.get());
}

void TweenLog::Error(const Ref<Object>& message) {
  Write(LogType::Error, TextOf(message));
}

void TweenLog::Report(const Ref<Object>& message) {
  Write(LogType::Log, "Report: " + TextOf(message));
}

void TweenLog::SafeModeReport(const Ref<Object>& message) {
  Warn("Safe mode: " + TextOf(message));
}

void TweenLog::InvalidTween(const Ref<Tween>& tween) {
  if (priority() > 1) Warn("This tween has been killed.", tween.get());
}

void TweenLog::NestedTween(const Ref<Tween>& tween) {
  Warn("This tween is inside a sequence, which alone controls it.", tween.get());
}

void TweenLog::NullTween(const Ref<Tween>&) {
  Warn("The tween is null.");
}

void TweenLog::NonPathTween(const Ref<Tween>& tween) {
  Warn("This tween follows no path.", tween.get());
}

void TweenLog::MissingProperty(const String& name) {
  Warn(fmt::format("The material has no property {}.", name.text()));
}

void TweenLog::MissingPropertyId(int id) {
  Warn(fmt::format("The material has no property with id {}.", id));
}

void TweenLog::RemoveFailed(const String& reason, const Ref<Tween>& tween) {
  Warn("A tween could not be removed: " + reason.text(), tween.get());
}

void TweenLog::AddFailed(const String& reason, const Ref<Tween>& tween) {
  Warn("A tween could not be added: " + reason.text(), tween.get());
}

int TweenLog::priority() {
  const LogBehaviour behaviour = GlobalSettings::Get().logBehaviour;
  // Behaviours other than `ErrorsOnly` and `Verbose` count as 1.
  if (behaviour == LogBehaviour::ErrorsOnly) return 0;
  return behaviour == LogBehaviour::Verbose ? 2 : 1;
}

void TweenLog::SetPriority(LogBehaviour behaviour) {
  GlobalSettings::Get().logBehaviour = behaviour;
}

void TweenLog::Warn(std::string_view message, const Tween* tween) {
  if (priority() > 0) Write(LogType::Warning, std::string(message) + Describe(tween));
}

void TweenLog::CurrentFailure(const Ref<Tween>& tween) {
  // Without safe mode the engine logs the exception itself, past the priority and the hook.
  // `Tween::Fail` kills the tween either way.
  if (!GlobalSettings::Get().safeMode) return Log::CurrentException();
  try {
    // Rethrown to get at its message. Outside a `catch` block this statement would end the
    // program.
    throw;
  } catch (const std::exception& failure) {
    Warn(fmt::format("A tween failed and was killed: {}", failure.what()), tween.get());
  }
}

// Keeps the target's name as text while the target still exists, since a later warning may be
// about its loss.
void TweenLog::RememberTarget(Tween& tween) {
  const GlobalSettings& settings = GlobalSettings::Get();
  if (settings.debugMode && settings.debugStoreTargetId && tween.target)
    tween.debugTargetId = tween.target->ToString();
}

void TweenLog::ThrowLostTarget() {
  // Thrown inside the `try` blocks of `Tween::Initialize` and `Tween::MoveTo`, so a lost target
  // ends in `Fail` like a throwing setter.
  throw NullReferenceException("Its target has been destroyed.");
}

}  // namespace kr::tweening
