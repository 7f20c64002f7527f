#pragma once

#include <deque>

#include "platform/engine/animation/animation_state.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

/// Which states a clip that starts stops: those of its own layer, or all.
enum class PlayMode { StopSameLayer = 0, StopAll = 4 };

constexpr TypeDecl DeclareType(PlayMode) {
  return DeclareEnum("Engine.PlayMode", Module::Engine, 4);
}

/// Whether a queued clip waits for the others to end or starts at once.
enum class QueueMode { CompleteOthers = 0, PlayNow = 2 };

constexpr TypeDecl DeclareType(QueueMode) {
  return DeclareEnum("Engine.QueueMode", Module::Engine, 2);
}

/// Whether a player moves on while no camera draws any of its renderers, or stands still.
enum class AnimationCullingType { AlwaysAnimate, BasedOnRenderers };

constexpr TypeDecl DeclareType(AnimationCullingType) {
  return DeclareEnum("Engine.AnimationCullingType", Module::Engine, 1);
}

/// Plays clips by name, without a state machine: at once, fading over, or one after another.
class ClipPlayer : public Extends<ClipPlayer, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.ClipPlayer", Module::Engine);
  static void Reflect(MemberTable& members);
  static constexpr float kDefaultFadeSeconds = 0.3f;

  /// Replaces a clip of that name.
  void AddClip(const Ref<AnimationClip>& added, const String& name);
  /// Adds the frames from `firstFrame` to `lastFrame` of the clip as a clip of their own.
  void AddClip(const Ref<AnimationClip>& added, const String& name, int firstFrame, int lastFrame,
               bool addLoopFrame = false);
  void RemoveClip(const String& name);
  int clipCount() { return static_cast<int>(states().size()); }
  /// Null for an unknown name.
  Ref<AnimationState> GetState(const String& name);
  /// In the order they were added.
  Array<Ref<AnimationState>> AllStates() { return Array<Ref<AnimationState>>::Of(states()); }

  /// These give false for an unknown name.
  bool Play(const String& name, PlayMode mode = PlayMode::StopSameLayer) {
    return CrossFade(name, 0, mode);
  }
  /// Plays `clip`.
  bool Play(PlayMode mode = PlayMode::StopSameLayer);
  /// Fades the weight of one clip towards `weight` and leaves the others as they are.
  bool Blend(const String& name, float weight = 1, float seconds = kDefaultFadeSeconds);
  bool PlayQueued(const String& name, QueueMode queue = QueueMode::CompleteOthers,
                  PlayMode mode = PlayMode::StopSameLayer) {
    return CrossFadeQueued(name, 0, queue, mode);
  }
  bool CrossFade(const String& name, float seconds = kDefaultFadeSeconds,
                 PlayMode mode = PlayMode::StopSameLayer);
  /// Fades over as what is playing, and what was queued earlier, comes to its end; or at once.
  bool CrossFadeQueued(const String& name, float seconds = kDefaultFadeSeconds,
                       QueueMode queue = QueueMode::CompleteOthers,
                       PlayMode mode = PlayMode::StopSameLayer);
  /// Gives the playing states of a layer one normalised time: their mean by weight.
  void SyncLayer(int layer);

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
  bool stepsWithPhysics() const { return animatePhysics; }

  void OnEnable() override;
  void OnDisable() override;

  /// Played on enabling, if `playAutomatically`.
  Ref<AnimationClip> clip;
  bool playAutomatically = true;
  /// Moves on in each fixed step rather than each frame.
  bool animatePhysics = false;
  AnimationCullingType cullingType = AnimationCullingType::AlwaysAnimate;
  /// Kept for the scripts: sight is told by the renderers' own bounds.
  Bounds localBounds;

 protected:
  void DropReferences() override;

 private:
  struct Queued {
    Ref<AnimationState> state;
    float fadeSeconds;
    PlayMode mode;
  };

  /// Made on first use from `clip` and the authored clips.
  std::vector<Ref<AnimationState>>& states();
  void FadeTo(AnimationState& target, float seconds, PlayMode mode);
  void StartQueued();
  static void Halt(AnimationState& state);

  Array<Ref<AnimationClip>> clips_;
  std::optional<std::vector<Ref<AnimationState>>> states_;
  std::deque<Queued> queue_;
  WrapMode wrapMode_ = WrapMode::Default;
};

}  // namespace kr
