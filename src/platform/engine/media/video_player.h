#pragma once

#include "base/delegate.h"
#include "platform/engine/media/video_clip.h"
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
  void Pause() { wantsToPlay_ = playing_ = false; }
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
  void FinishPreparing();
  void FinishSeeking();
  void RunOn();

  double time_ = 0;
  std::optional<double> seekTarget_;
  bool preparing_ = false;
  bool prepared_ = false;
  bool wantsToPlay_ = false;
  bool playing_ = false;
};

}  // namespace kr
