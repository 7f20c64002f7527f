#pragma once

#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/scene/tracked_reference.h"

namespace kr {

/// How far, how fast and how strongly a `ClipPlayer` plays one of its clips.
class AnimationState : public Extends<AnimationState, TrackedReference> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.AnimationState", Module::Engine);

  AnimationState(const String& stateName, const Ref<AnimationClip>& playedClip)
      : name(stateName), clip(playedClip), wrapMode(playedClip->wrapMode) {}

  float length() const { return clip ? clip->length() : 0; }
  float normalizedTime() const { return length() > 0 ? time / length() : 0; }
  void setNormalizedTime(float fraction) { time = fraction * length(); }
  /// Runs of the clip per second.
  float normalizedSpeed() const { return length() > 0 ? speed / length() : 0; }
  void setNormalizedSpeed(float runsPerSecond) { speed = runsPerSecond * length(); }

  const String name;
  const Ref<AnimationClip> clip;
  WrapMode wrapMode;
  bool enabled = false;
  float time = 0;
  float speed = 1;
  float weight = 0;

 private:
  friend class ClipPlayer;

  float weightPerSecond_ = 0;
  float weightTarget_ = 1;  // Where a fade stops.
};

}  // namespace kr
