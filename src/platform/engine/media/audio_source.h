#pragma once

#include "platform/engine/media/audio_clip.h"
#include "platform/engine/media/audio_listener.h"
#include "platform/engine/media/audio_mixer.h"

namespace kr {

/// Plays a clip in silence, on unscaled time.
class AudioSource : public Extends<AudioSource, AudioBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.AudioSource", Module::Engine);
  static void Reflect(MemberTable& members);

  /// From the start, or on from a pause. Does nothing without a clip or while disabled.
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return playing_; }

  float time() const { return time_; }
  void setTime(float seconds);

  void Advance();
  void OnEnable() override;
  void OnDisable() override;

  Ref<AudioClip> clip;
  Ref<AudioMixerGroup> output;
  float volume = 1;
  float pitch = 1;
  bool mute = false;
  bool loop = false;
  bool playOnAwake = true;

 private:
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace kr
