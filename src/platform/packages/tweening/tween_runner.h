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
  void Reserve(size_t count) {
    tweens_.reserve(count);
    lane_.reserve(count);
    laneExtras_.reserve(count);
  }
  void ShrinkToFit();

  TweenLinks& links() { return links_; }
  size_t mostAtOnce() const { return mostAtOnce_; }

  /// For a tween in the lane: where its playhead is.
  double PlayheadOf(uint32_t slot) const { return lane_[slot].cycles; }
  /// Takes a tween out of the lane, giving it back its playhead.
  void Release(uint32_t slot);

 private:
  static bool IsGone(const Tween& tween) { return !tween.isActive() || tween.isNested(); }

  /// What the usual step of a float tween reads, copied next to the others' so that the step
  /// touches neither the tween nor its setter's object. A tween is in the lane while its entry is
  /// `live`; any change to it calls `Tween::Changed`, which takes it out, and the next step that
  /// the tween takes in full puts it back.
  struct Lane {
    using Call = void (*)(Object* callee, const float& value);

    Call call = nullptr;
    Object* callee = nullptr;
    /// The playhead, which the tween reads from here while it is in the lane.
    double cycles = 0;
    float timeScale = 0;
    float duration = 0;
    float start = 0;
    float change = 0;
    /// The loop that the tween shows, which the step stays well inside.
    int loop = 0;
    // The eases and update types that have names fit in a byte.
    uint8_t ease = 0;
    uint8_t updateType = 0;
    bool live = false;
    bool backwards : 1 = false;
    bool inverse : 1 = false;
    bool unscaled : 1 = false;
  };

  /// What the lane's step seldom reads.
  struct LaneExtras {
    /// A share in the setter, which keeps the entry's `callee` alive even if the setter drops
    /// itself. It is let go only when the entry is refilled or removed, never in mid-step.
    Handle setter;
    float overshoot = 0;
    float period = 0;
  };

  /// Whether the step stayed in the lane.
  [[gnu::always_inline]] bool Glide(size_t index, float seconds);
  /// Puts the tween in the lane if its next step can be taken from there.
  void Enlist(size_t index);

  Routine FollowFixedSteps();
  void BeginFrame();
  void DropGone();

  std::vector<Ref<Tween>> tweens_;
  /// One entry for each tween, at the same index.
  std::vector<Lane> lane_;
  std::vector<LaneExtras> laneExtras_;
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
