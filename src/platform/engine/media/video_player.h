#pragma once

#include "base/delegate.h"
#include "platform/engine/media/video_clip.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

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
  double time() const { return time_; }
  void setTime(double seconds) { seekTarget_ = seconds; }
  int64_t frame() const;

  void Advance();
  void OnEnable() override;
  void OnDisable() override;

  Ref<VideoClip> clip;
  float playbackSpeed = 1;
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
