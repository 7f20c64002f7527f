#pragma once

#include "platform/packages/tweening/delegates.h"
#include "platform/packages/tweening/easing/ease.h"
#include "platform/packages/tweening/modes.h"

namespace kr {
class AnimationCurve;
}

namespace kr::tweening {

/// Everything about a tween that its user chooses. Any field may change at any time; `delay`,
/// `relative` and `speedBased` count only until the tween starts. Native code that changes a field
/// of a tween that has started then calls `Tween::Changed`, as the scripts' setters do.
struct TweenSetup {
  static constexpr int kEndless = -1;
  static constexpr int kNoId = -1;

  /// Takes the library's current defaults.
  TweenSetup();

  void SetEaseCurve(const Ref<AnimationCurve>& curve);
  void SetEaseFunction(const EaseFunction& function);
  void SetUpdate(UpdateType type, bool ignoreTimeScale);

  /// Whether `key` is one of the three ids. Boxes compare by value.
  bool HasId(const Ref<Object>& key) const;
  bool HasTarget(const Ref<Object>& key) const;

  Ref<Object> id;
  String stringId;
  int intId = kNoId;
  /// Names the target in log lines; see `GlobalSettings::debugStoreTargetId`.
  String debugTargetId;

  /// Comes once, when the delay is over and the start value has been read.
  TweenCallback onStart;
  /// Comes after `onStart`, and whenever the tween is resumed.
  TweenCallback onPlay;
  TweenCallback onPause;
  TweenCallback onRewind;
  /// Comes at the end of each loop.
  TweenCallback onStepComplete;
  TweenCallback onComplete;
  TweenCallback onKill;
  ValueCallback<int> onWaypointChange;

  // What each step reads lies together from here on.
  TweenCallback onUpdate;
  /// What the tween belongs to. It is killed when this is destroyed.
  Ref<Object> target;
  EaseFunction customEase;
  Ease ease;
  float easeOvershoot;
  float easePeriod;
  float delay = 0;
  /// Negative for endless; 0 counts as 1.
  int loops = 1;
  LoopType loopType;
  UpdateType updateType;
  bool ignoresTimeScale;
  bool autoKill;
  /// The end value is added to the start value.
  bool relative = false;
  /// The duration is read as units per second.
  bool speedBased = false;
  /// Only remembered: a tween is never reused, as someone may still hold it.
  bool recyclable;
};

}  // namespace kr::tweening
