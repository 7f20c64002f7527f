#pragma once

#include <array>

#include "base/delegate.h"
#include "platform/engine/media/audio_source.h"
#include "platform/engine/media/video_clip.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

/// Where a player takes its film from.
enum class VideoSource { Clip, Url };

constexpr TypeDecl DeclareType(VideoSource) {
  return DeclareEnum("Engine.Video.VideoSource", Module::Engine, 1);
}

/// Where a player would show its pictures.
enum class VideoRenderMode { BehindScene, InFrontOfScene, IntoTexture, OnMaterial, NotShown };

constexpr TypeDecl DeclareType(VideoRenderMode) {
  return DeclareEnum("Engine.Video.VideoRenderMode", Module::Engine, 7);
}

/// How a picture would be fitted to where it is shown.
enum class VideoAspectRatio { NoScaling, FitHeight, FitWidth, FitInside, FitOutside, Stretch };

constexpr TypeDecl DeclareType(VideoAspectRatio) {
  return DeclareEnum("Engine.Video.VideoAspectRatio", Module::Engine, 7);
}

/// Where a film's sound goes. Direct output has no device to reach here.
enum class VideoAudioOutputMode { None, AudioSource, Direct, APIOnly };

constexpr TypeDecl DeclareType(VideoAudioOutputMode) {
  return DeclareEnum("Engine.Video.VideoAudioOutputMode", Module::Engine, 3);
}

/// The clock that a film follows: its own real time, the game's scaled time, or a time that the
/// scripts give it in `externalReferenceTime`.
enum class VideoTimeReference { Freerun, InternalTime, ExternalTime };

constexpr TypeDecl DeclareType(VideoTimeReference) {
  return DeclareEnum("Engine.Video.VideoTimeReference", Module::Engine, 2);
}

/// What the film counts while it follows the game's time: the audio output's time, which keeps
/// real time whatever the time scale is, or the game's scaled time.
enum class VideoTimeSource { AudioDspTime, GameTime };

constexpr TypeDecl DeclareType(VideoTimeSource) {
  return DeclareEnum("Engine.Video.VideoTimeSource", Module::Engine);
}

/// Keeps a film's time and raises its events, without showing it. Preparing and seeking take until
/// the next frame.
class VideoPlayer : public Extends<VideoPlayer, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Video.VideoPlayer", Module::Engine);
  static void Reflect(MemberTable& members);

  using Handler =
      NamedDelegate<"Engine.Video.VideoPlayer+Handler", Module::Engine, void(Ref<VideoPlayer>)>;
  using ErrorHandler = NamedDelegate<"Engine.Video.VideoPlayer+ErrorHandler", Module::Engine,
                                     void(Ref<VideoPlayer>, String)>;
  using FrameHandler = NamedDelegate<"Engine.Video.VideoPlayer+FrameHandler", Module::Engine,
                                     void(Ref<VideoPlayer>, int64_t)>;
  using TimeHandler = NamedDelegate<"Engine.Video.VideoPlayer+TimeHandler", Module::Engine,
                                    void(Ref<VideoPlayer>, double)>;

  void Prepare() { preparing_ = !prepared_; }
  /// Prepares first, if need be.
  void Play();
  void Pause();
  void Stop();

  bool isPrepared() const { return prepared_; }
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return prepared_ && !playing_ && !wantsToPlay_; }
  double time() const { return time_; }
  void setTime(double seconds) { seekTarget_ = seconds; }
  int64_t frame() const;
  /// Seeks to the start of that frame.
  void setFrame(int64_t frame);

  // The clip's, or zero without one.
  uint64_t frameCount() const { return clip ? clip->frameCount : 0; }
  float frameRate() const { return clip ? static_cast<float>(clip->frameRate) : 0; }
  double length() const { return clip ? clip->length() : 0; }

  /// Only a prepared film that is not playing can step.
  bool canStep() const { return prepared_ && !playing_ && clip; }
  /// Shows the next frame of a paused film.
  void StepForward();

  // The sound tracks, up to `kMostControlledTracks`; a larger track number throws. In the audio
  // source mode each enabled track's source plays, pauses and stops with the film.
  static constexpr uint16_t kMostControlledTracks = 64;
  uint16_t controlledAudioTrackCount() const { return controlledTracks_; }
  void setControlledAudioTrackCount(uint16_t count);
  void EnableAudioTrack(uint16_t track, bool enabled) { Track(track).enabled = enabled; }
  bool IsAudioTrackEnabled(uint16_t track) const { return Track(track).enabled; }
  void SetDirectAudioMute(uint16_t track, bool mute) { Track(track).mute = mute; }
  bool GetDirectAudioMute(uint16_t track) const { return Track(track).mute; }
  void SetDirectAudioVolume(uint16_t track, float volume);
  float GetDirectAudioVolume(uint16_t track) const { return Track(track).volume; }
  void SetTargetAudioSource(uint16_t track, const Ref<AudioSource>& source);
  Ref<AudioSource> GetTargetAudioSource(uint16_t track) const { return Track(track).source; }

  // The clip's, or zero without one.
  uint16_t audioTrackCount() const { return clip ? clip->audioTrackCount() : 0; }
  uint16_t GetAudioChannelCount(uint16_t track) const;
  uint32_t GetAudioSampleRate(uint16_t track) const;
  String GetAudioLanguageCode(uint16_t track) const;
  uint32_t width() const { return clip ? clip->width : 0; }
  uint32_t height() const { return clip ? clip->height : 0; }
  uint32_t pixelAspectRatioNumerator() const { return clip ? clip->pixelAspectNumerator : 0; }
  uint32_t pixelAspectRatioDenominator() const { return clip ? clip->pixelAspectDenominator : 0; }

  /// A film from an address could not be sought.
  bool canSetTime() const { return source == VideoSource::Clip; }
  /// How far the followed clock has moved while the film played.
  double clockTime() const { return clockTime_; }
  /// Where the pictures would go: the target texture in that mode, else none.
  Ref<RenderTexture> texture() const;
  float targetCameraAlpha() const { return targetCameraAlpha_; }
  void setTargetCameraAlpha(float alpha);

  void Advance();
  void OnEnable() override;
  void OnDisable() override;

  VideoSource source = VideoSource::Clip;
  Ref<VideoClip> clip;
  /// There is no decoder for films at an address: preparing one reports an error.
  String url;
  float playbackSpeed = 1;
  /// When false, a slow frame of the game moves the film on by one frame only, and none drops.
  bool skipOnDrop = true;
  bool waitForFirstFrame = true;
  VideoRenderMode renderMode = VideoRenderMode::BehindScene;
  VideoAspectRatio aspectRatio = VideoAspectRatio::FitHeight;
  Ref<RenderTexture> targetTexture;
  bool isLooping = false;
  bool playOnAwake = false;
  VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;
  VideoTimeReference timeReference = VideoTimeReference::Freerun;
  /// Counts under the internal time reference.
  VideoTimeSource timeSource = VideoTimeSource::GameTime;
  double externalReferenceTime = 0;
  /// Whether `frameReady` is raised.
  bool sendFrameReadyEvents = true;
  // Kept for the scripts: nothing is drawn.
  Ref<Camera> targetCamera;
  Ref<Renderer> targetMaterialRenderer;
  String targetMaterialProperty = "_MainTex";

  Handler prepareCompleted;
  Handler started;
  Handler seekCompleted;
  Handler loopPointReached;
  /// A frame of the game passed over more than one of the film's.
  Handler frameDropped;
  FrameHandler frameReady;
  /// A frame of the game took longer than scaled time allows for, and the film has caught up.
  TimeHandler clockResynced;
  ErrorHandler errorReceived;

 protected:
  void DropReferences() override;

 private:
  struct SoundTrack {
    bool enabled = true;
    bool mute = false;
    float volume = 1;
    Ref<AudioSource> source;
  };

  SoundTrack& Track(uint16_t track);
  const SoundTrack& Track(uint16_t track) const;
  /// Calls `act` on the source of each track that is heard through one.
  void ForEachSource(void (AudioSource::*act)());
  double Elapsed();
  void FinishPreparing();
  void FinishSeeking();
  void RunOn();

  double time_ = 0;
  std::optional<double> seekTarget_;
  bool preparing_ = false;
  bool prepared_ = false;
  bool wantsToPlay_ = false;
  bool playing_ = false;
  double clockTime_ = 0;
  double lastExternalTime_ = 0;
  float targetCameraAlpha_ = 1;
  uint16_t controlledTracks_ = 1;
  std::array<SoundTrack, kMostControlledTracks> tracks_;
};

}  // namespace kr
