#pragma once

#include "base/checks.h"
#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/scene/tracked_reference.h"

namespace kr {

/// Whether a state's pose is blended with the others by weight, or added on top of them.
enum class AnimationBlendMode { Blend, Additive };

constexpr TypeDecl DeclareType(AnimationBlendMode) {
  return DeclareEnum("Engine.AnimationBlendMode", Module::Engine, 1);
}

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

  /// From then on the state poses only that transform, and what lies below it if `recursive`,
  /// together with the others so added.
  void AddMixingTransform(const Ref<Transform>& mix, bool recursive = true);
  void RemoveMixingTransform(const Ref<Transform>& mix);
  ClipMixing mixing() const { return {blendMode == AnimationBlendMode::Additive, mixing_}; }

  String name;
  const Ref<AnimationClip> clip;
  WrapMode wrapMode;
  bool enabled = false;
  float time = 0;
  float speed = 1;
  float weight = 0;
  /// Higher layers are weighed first, and the lower ones share what they leave.
  int layer = 0;
  AnimationBlendMode blendMode = AnimationBlendMode::Blend;

 private:
  friend class ClipPlayer;

  float weightPerSecond_ = 0;
  float weightTarget_ = 1;  // Where a fade stops.
  std::vector<std::pair<WeakRef<Transform>, bool>> mixing_;
};

inline void AnimationState::AddMixingTransform(const Ref<Transform>& mix, bool recursive) {
  if (!mix) ThrowArgumentNull("mix");
  RemoveMixingTransform(mix);
  mixing_.emplace_back(mix, recursive);
}

inline void AnimationState::RemoveMixingTransform(const Ref<Transform>& mix) {
  std::erase_if(mixing_, [&](const auto& entry) { return entry.first.Lock() == mix; });
}

}  // namespace kr
