#pragma once

#include <vector>

#include "platform/engine/media/audio_clip.h"
#include "platform/engine/media/audio_listener.h"
#include "platform/engine/media/audio_mixer.h"

namespace kr {

/// How a sound fades between the near and the far distance.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };

constexpr TypeDecl DeclareType(AudioRolloffMode) {
  return DeclareEnum("Engine.AudioRolloffMode", Module::Engine, 3);
}

/// Plays a clip in silence, on unscaled time. Starts that wait for a delay or a clock time are
/// kept on the real-time clock, which is also what scheduled starts are given in.
class AudioSource : public Extends<AudioSource, AudioBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.AudioSource", Module::Engine);
  static void Reflect(MemberTable& members);

  /// From the start, or on from a pause. Does nothing without a clip or while disabled.
  void Play();
  /// Plays once the real-time clock has moved on by that many seconds.
  void PlayDelayed(float seconds);
  /// Plays once the real-time clock reaches that time.
  void PlayScheduled(double clockTime);
  /// Plays another clip over this one, from its start to its end, without touching `time`.
  void PlayOneShot(const Ref<AudioClip>& sound, float volumeScale = 1);
  void Pause();
  /// Goes on after a pause, and only then.
  void UnPause();
  /// Also silences the one-shots and cancels a start that waits.
  void Stop();
  bool isPlaying() const { return playing_; }

  float time() const { return time_; }
  void setTime(float seconds);
  /// The time as a sample frame of the clip.
  int timeSamples() const;
  void setTimeSamples(int frame);

  float spatialBlend() const { return spatialBlend_; }
  void setSpatialBlend(float blend);
  /// 0 is the most important, 256 the least.
  int priority() const { return priority_; }
  void setPriority(int priority);
  float minDistance() const { return minDistance_; }
  void setMinDistance(float distance);
  float maxDistance() const { return maxDistance_; }
  void setMaxDistance(float distance);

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
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

 private:
  struct OneShot {
    Ref<AudioClip> clip;
    float time = 0;
  };

  void StartIfDue();
  void AdvanceOneShots(float seconds);

  float time_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  std::optional<double> startAt_;
  std::vector<OneShot> oneShots_;
  float spatialBlend_ = 0;
  int priority_ = 128;
  float minDistance_ = 1;
  float maxDistance_ = 500;
};

}  // namespace kr
