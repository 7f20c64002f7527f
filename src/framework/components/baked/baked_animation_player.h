#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/components/baked/baked_animation_clip.h"
#include "framework/components/baked/baked_animation_model.h"
#include "framework/components/baked/baked_animation_update_facade.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class MeshFilter;

/// Plays baked clips by handing its object's mesh filter one mesh for each frame. It reads `clips`
/// once, at its first step, and then plays `defaultClip` or else the first of them.
class BakedAnimationPlayer : public Extends<BakedAnimationPlayer, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("BakedAnimationPlayer", Module::Framework);
  static void Reflect(MemberTable& members);

  /// Null for an unknown name. Of several clips of one name, the first counts.
  Ref<BakedAnimationClip> GetClip(const String& clipName) const;

  /// Plays the clip at `factor` times its own speed, until the next `Play` of it.
  void SetRuntimeClipSpeed(const String& clipName, float factor);
  float GetRuntimeClipSpeed(const String& clipName) const;
  float GetRuntimeClipLength(const String& clipName) const;

  /// Reads the clip's timing afresh and drops its speed factor, also when it plays already. An
  /// unknown name leaves the player without a clip, on the frame that it shows.
  void Play(const String& clipName, float time = 0);
  void Stop();
  void Pause() { playing_ = false; }
  void Resume() { playing_ = true; }

  Ref<BakedAnimationClip> currentClip() const { return current_.clip; }
  Ref<BakedFrameInfo> currentFrame() const { return shownFrame_; }

  void Awake() override;
  void OnDestroy() override;

  String defaultClip;
  Array<Ref<BakedAnimationClip>> clips;
  Ref<BakedAnimationModel> model;

 protected:
  void DropReferences() override;

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  /// A clip as it was when it began to play.
  struct Playback {
    int frameCount() const { return frames ? frames.length() : 0; }
    int FrameIndexAt(float time) const;

    Ref<BakedAnimationClip> clip;
    Array<Ref<BakedFrameInfo>> frames;
    float fps = 0;
    bool loop = true;
    /// Its entry in `speeds_`.
    const float* speed = nullptr;
  };

  Action<float> stepListener() { return Action<float>::Bind<&BakedAnimationPlayer::Step>(this); }
  void Step(float seconds);
  void Advance(float seconds);
  void Initialize();
  void Select(const Ref<BakedAnimationClip>& clip, std::string_view clipName);
  bool canShow() const { return current_.clip && model && current_.frameCount() > 0; }
  void Show(const Ref<BakedFrameInfo>& frame);

  Ref<BakedAnimationUpdateFacade> hub_;
  /// Unset until the first step.
  std::optional<ByName<Ref<BakedAnimationClip>>> clipsByName_;
  ByName<float> speeds_;
  Playback current_;
  Ref<MeshFilter> filter_;
  Ref<BakedFrameInfo> shownFrame_;
  float time_ = 0;
  bool playing_ = true;
};

}  // namespace kr
