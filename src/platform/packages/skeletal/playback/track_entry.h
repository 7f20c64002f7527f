#pragma once

#include <limits>

#include "platform/packages/skeletal/animation/animation.h"
#include "platform/packages/skeletal/playback/track_listeners.h"

namespace kr::skeletal {

/// One animation that is queued, playing or mixing out on a track. Entries are never reused.
class TrackEntry : public Extends<TrackEntry> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.TrackEntry", Module::Game);

  TrackEntry() = default;
  TrackEntry(int trackIndex, const Ref<Animation>& animation, bool loops);

  int trackIndex() const { return trackIndex_; }
  const Ref<Animation>& animation() const { return animation_; }
  /// The entry that is queued after this one.
  const Ref<TrackEntry>& next() const { return next_; }
  const Ref<TrackEntry>& mixingFrom() const { return mixingFrom_; }
  Ref<TrackEntry> mixingTo() const { return mixingTo_.Lock(); }

  /// The track time as a time in the animation, between its start and end.
  float animationTime() const;
  /// Whether the animation has played through at least once.
  bool isComplete() const { return trackTime >= span(); }

  /// Lets go of the animation, the other entries and the listeners.
  void Reset();
  /// Lets each rotation that is being mixed choose the shorter way round afresh.
  void ResetRotationDirections() { lastTurns_.clear(); }

  String ToString() const override { return animation_ ? animation_->name() : "<none>"; }

  bool loop = false;
  /// For a queued entry, the track time of the one before at which it takes over. For a current
  /// one, how much longer it waits.
  float delay = 0;
  float trackTime = 0;
  /// The track time at which the track is cleared, unless something is queued.
  float trackEnd = std::numeric_limits<float>::max();
  float animationStart = 0;
  float animationEnd = 0;
  /// The animation time up to which events have been raised; negative before the first frame.
  float animationLast = -1;
  float timeScale = 1;
  float alpha = 1;
  // While the entry mixes out, these three still have effect until the mix has come that far.
  float eventThreshold = 0;
  float attachmentThreshold = 0;
  float drawOrderThreshold = 0;
  float mixTime = 0;
  float mixDuration = 0;
  MixBlend mixBlend = MixBlend::OverCurrent;
  /// What only the previous entry keys keeps its full weight until the mix is over.
  bool holdPrevious = false;
  TrackListeners listeners;

 private:
  friend class AnimationState;
  friend class PoseMixer;

  float span() const { return animationEnd - animationStart; }
  /// How many times the end of the animation has been reached.
  float Completions() const;
  /// The track time at which the end is next reached, or now if it never will be again.
  float NextCompletion() const;
  /// How far this entry has taken over from the one before, from 0 to 1.
  float MixProgress() const;

  int trackIndex_ = 0;
  Ref<Animation> animation_;
  Ref<TrackEntry> next_;
  Ref<TrackEntry> mixingFrom_;
  WeakRef<TrackEntry> mixingTo_;
  /// The track time of the last pose; empty until the entry has been applied.
  std::optional<float> appliedTime_;
  float reportedCompletions_ = 0;
  /// One for each timeline.
  std::vector<float> lastTurns_;
};

}  // namespace kr::skeletal
