#pragma once

#include <array>
#include <vector>

#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/media/audio_clip.h"
#include "platform/engine/media/audio_listener.h"
#include "platform/engine/media/audio_mixer.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

/// How a sound fades between the near and the far distance.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };

constexpr TypeDecl DeclareType(AudioRolloffMode) {
  return DeclareEnum("Engine.AudioRolloffMode", Module::Engine, 3);
}

/// Which of a source's settings a custom curve gives over distance.
enum class AudioSourceCurveType { CustomRolloff, SpatialBlend, ReverbZoneMix, Spread };

constexpr TypeDecl DeclareType(AudioSourceCurveType) {
  return DeclareEnum("Engine.AudioSourceCurveType", Module::Engine, 3);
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
  /// Plays after that many sample frames at 44.1 kHz.
  void PlayAfterSamples(uint64_t delay);
  /// Moves a start that is still waiting.
  void SetScheduledStartTime(double clockTime);
  /// Stops once the real-time clock reaches that time.
  void SetScheduledEndTime(double clockTime);
  /// Plays a clip once from a new object at that place, which goes when the clip ends.
  static void PlayClipAtPoint(const Ref<AudioClip>& sound, const Vector3& position,
                              float volume = 1);
  /// Plays another clip over this one, from its start to its end, without touching `time`.
  void PlayOneShot(const Ref<AudioClip>& sound, float volumeScale = 1);
  void Pause();
  /// Goes on after a pause, and only then.
  void UnPause();
  /// Also silences the one-shots and cancels a start that waits.
  void Stop();
  bool isPlaying() const { return playing_; }
  /// Playing, but not to be heard.
  bool isVirtual() const;

  /// As the listener's: silence.
  void GetOutputData(const Array<float>& samples, int channel) const;
  void GetSpectrumData(const Array<float>& samples, int channel, SpectrumWindow window) const;

  /// A constant curve of the setting's value where none was given.
  Ref<AnimationCurve> GetCustomCurve(AudioSourceCurveType type) const;
  /// A rolloff curve also makes the rolloff custom.
  void SetCustomCurve(AudioSourceCurveType type, const Ref<AnimationCurve>& curve);

  /// Values for a spatialiser to read, by index; false where there is no such value.
  bool SetSpatializerFloat(int index, float value);
  bool GetSpatializerFloat(int index, Out<float> value) const;
  static constexpr int kSpatializerFloats = 64;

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
  float reverbZoneMix() const { return reverbZoneMix_; }
  void setReverbZoneMix(float mix);
  float dopplerLevel() const { return dopplerLevel_; }
  void setDopplerLevel(float level);
  /// In degrees.
  float spread() const { return spread_; }
  void setSpread(float degrees);
  float panStereo() const { return panStereo_; }
  void setPanStereo(float pan);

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
  /// Plays on while the listener is paused.
  bool ignoreListenerPause = false;
  /// Heard whatever the listener's volume.
  bool ignoreListenerVolume = false;
  // Kept for the scripts: nothing is mixed, so there are no effects to pass by or position to
  // place the sound at.
  bool bypassEffects = false;
  bool bypassListenerEffects = false;
  bool bypassReverbZones = false;
  bool spatialize = false;
  bool spatializePostEffects = false;
  AudioVelocityUpdateMode velocityUpdateMode = AudioVelocityUpdateMode::Auto;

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
  std::optional<double> stopAt_;
  bool removesItsObject_ = false;
  std::array<Ref<AnimationCurve>, 4> curves_;
  std::array<float, kSpatializerFloats> spatializerFloats_{};
  float reverbZoneMix_ = 1;
  float dopplerLevel_ = 1;
  float spread_ = 0;
  float panStereo_ = 0;
  std::vector<OneShot> oneShots_;
  float spatialBlend_ = 0;
  int priority_ = 128;
  float minDistance_ = 1;
  float maxDistance_ = 500;
};

}  // namespace kr
