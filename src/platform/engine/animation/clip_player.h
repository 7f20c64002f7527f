#pragma once

#include <deque>

#include "platform/engine/animation/animation_state.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

/// Plays clips by name, without a state machine: at once, fading over, or one after another.
class ClipPlayer : public Extends<ClipPlayer, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.ClipPlayer", Module::Engine);
  static void Reflect(MemberTable& members);
  static constexpr float kDefaultFadeSeconds = 0.3f;

  /// Replaces a clip of that name.
  void AddClip(const Ref<AnimationClip>& added, const String& name);
  void RemoveClip(const String& name);
  int clipCount() { return static_cast<int>(states().size()); }
  /// Null for an unknown name.
  Ref<AnimationState> GetState(const String& name);

  /// These give false for an unknown name.
  bool Play(const String& name) { return CrossFade(name, 0); }
  /// Plays `clip`.
  bool Play();
  /// Fades the weight of one clip towards `weight` and leaves the others as they are.
  bool Blend(const String& name, float weight = 1, float seconds = kDefaultFadeSeconds);
  bool PlayQueued(const String& name) { return CrossFadeQueued(name, 0); }
  bool CrossFade(const String& name, float seconds = kDefaultFadeSeconds);
  /// Fades over as what is playing, and what was queued earlier, comes to its end.
  bool CrossFadeQueued(const String& name, float seconds = kDefaultFadeSeconds);

  void Stop();
  void Stop(const String& name);
  /// Back to the start of every clip, or of one.
  void Rewind();
  void Rewind(const String& name);
  /// Null for an unknown name.
  Ref<AnimationClip> GetClip(const String& name);

  /// How every clip plays when it comes to its end.
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode mode);
  bool isPlaying();
  bool IsPlaying(const String& name);

  /// Poses the object as the enabled states say.
  void Sample();
  void Advance();

  void OnEnable() override;
  void OnDisable() override;

  /// Played on enabling, if `playAutomatically`.
  Ref<AnimationClip> clip;
  bool playAutomatically = true;

 protected:
  void DropReferences() override;

 private:
  struct Queued {
    Ref<AnimationState> state;
    float fadeSeconds;
  };

  /// Made on first use from `clip` and the authored clips.
  std::vector<Ref<AnimationState>>& states();
  void FadeTo(AnimationState& target, float seconds);
  void StartQueued();
  static void Halt(AnimationState& state);

  Array<Ref<AnimationClip>> clips_;
  std::optional<std::vector<Ref<AnimationState>>> states_;
  std::deque<Queued> queue_;
  WrapMode wrapMode_ = WrapMode::Default;
};

}  // namespace kr
