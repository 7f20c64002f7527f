#pragma once

#include "base/function_ref.h"
#include "base/service.h"
#include "platform/engine/scene/routine.h"
#include "platform/packages/tweening/tween_links.h"

namespace kr::tweening {

/// Owns the live tweens and moves them each frame, oldest first. One made during an update waits
/// for the next. Users go through `Tweens`.
class TweenRunner {
 public:
  using Filter = FunctionRef<bool(const Tween&)>;

  static TweenRunner& Get() { return Service<TweenRunner>(); }
  static bool isUpdating();

  TweenRunner();
  ~TweenRunner();

  void Add(const Ref<Tween>& tween);
  /// Does nothing from inside another update.
  void Update(UpdateType type, float seconds, float unscaledSeconds);
  /// The next frame's unscaled time includes a pause of the application, and is not to count.
  void SkipUnscaledTime() { skipUnscaledTime_ = true; }

  /// The live tweens outside sequences that pass the filter.
  std::vector<Ref<Tween>> Select(Filter filter) const;
  /// Kills every tween without running a callback.
  void DiscardAll();
  void Reserve(size_t count) { tweens_.reserve(count); }
  void ShrinkToFit();

  TweenLinks& links() { return links_; }
  size_t mostAtOnce() const { return mostAtOnce_; }

 private:
  static bool IsGone(const Tween& tween) { return !tween.isActive() || tween.isNested(); }

  Routine FollowFixedSteps();
  void BeginFrame();
  void DropGone();

  std::vector<Ref<Tween>> tweens_;
  TweenLinks links_;
  size_t mostAtOnce_ = 0;
  float frameSeconds_ = 0;
  float unscaledFrameSeconds_ = 0;
  bool skipUnscaledTime_ = false;
  bool updating_ = false;
  bool hasLateTweens_ = false;
  bool hasFixedTweens_ = false;
};

}  // namespace kr::tweening
