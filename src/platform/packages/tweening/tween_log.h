#pragma once

#include "base/ref.h"
#include "platform/packages/tweening/modes.h"

namespace kr::tweening {

class Tween;

/// The library's log lines. Those below the log behaviour are dropped, and the rest are offered to
/// `GlobalSettings::willLog` first.
struct TweenLog {
  static constexpr TypeDecl kType = DeclareStaticClass("Tweening.Core.TweenLog", Module::Tweening);

  static void Info(const Ref<Object>& message);
  static void Warning(const Ref<Object>& message, const Ref<Tween>& tween);
  static void Error(const Ref<Object>& message);
  static void Report(const Ref<Object>& message);
  static void SafeModeReport(const Ref<Object>& message);

  /// Only when verbose: a command for a killed tween is usually harmless.
  static void InvalidTween(const Ref<Tween>& tween);
  static void NestedTween(const Ref<Tween>& tween);
  static void NullTween(const Ref<Tween>& tween);
  static void NonPathTween(const Ref<Tween>& tween);
  static void MissingProperty(const String& name);
  static void MissingPropertyId(int id);
  static void RemoveFailed(const String& reason, const Ref<Tween>& tween);
  static void AddFailed(const String& reason, const Ref<Tween>& tween);

  /// 0 for errors only, 1 with warnings, 2 for everything.
  static int priority();
  static void SetPriority(LogBehaviour behaviour);

  // For the library itself.
  static void Warn(std::string_view message, const Tween* tween = nullptr);
  /// For a `catch` block: says why a tween is being killed.
  static void CurrentFailure(const Ref<Tween>& tween);
  static void RememberTarget(Tween& tween);
  [[noreturn]] static void ThrowLostTarget();
};

}  // namespace kr::tweening
