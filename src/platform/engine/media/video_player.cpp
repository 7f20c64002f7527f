#include "platform/engine/media/video_player.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "platform/engine/animation/animation_step.h"
#include "platform/engine/services/time.h"

namespace kr {

void VideoPlayer::Reflect(MemberTable& members) {
  members.Field<&VideoPlayer::source>("source");
  members.Field<&VideoPlayer::clip>("clip");
  members.Field<&VideoPlayer::url>("url");
  members.Field<&VideoPlayer::skipOnDrop>("skipOnDrop");
  members.Field<&VideoPlayer::waitForFirstFrame>("waitForFirstFrame");
  members.Field<&VideoPlayer::renderMode>("renderMode");
  members.Field<&VideoPlayer::aspectRatio>("aspectRatio");
  members.Field<&VideoPlayer::targetTexture>("targetTexture");
  members.Field<&VideoPlayer::playbackSpeed>("playbackSpeed");
  members.Field<&VideoPlayer::isLooping>("isLooping");
  members.Field<&VideoPlayer::playOnAwake>("playOnAwake");
}

void VideoPlayer::Play() {
  Prepare();
  wantsToPlay_ = true;
}

void VideoPlayer::Stop() {
  preparing_ = prepared_ = wantsToPlay_ = playing_ = false;
  time_ = 0;
}

int64_t VideoPlayer::frame() const {
  // A time set to a frame's start must give that frame, not the one before it.
  return clip ? ToInt<int64_t>(time_ * clip->frameRate + 1e-6) : 0;
}

void VideoPlayer::setFrame(int64_t frame) {
  if (clip && clip->frameRate > 0)
    setTime(static_cast<double>(std::max<int64_t>(0, frame)) / clip->frameRate);
}

void VideoPlayer::StepForward() {
  if (!canStep() || clip->frameRate <= 0) return;
  const int64_t next = frame() + 1;
  if (next >= static_cast<int64_t>(clip->frameCount)) return;
  time_ = static_cast<double>(next) / clip->frameRate;
  frameReady.Raise(this, next);
}

// Any listener may stop the player or take its clip away, so each step tests for itself.
void VideoPlayer::Advance() {
  if (std::exchange(preparing_, false)) FinishPreparing();
  if (prepared_ && clip && seekTarget_) FinishSeeking();
  if (playing_ && clip) RunOn();
  if (prepared_ && wantsToPlay_ && !std::exchange(playing_, true)) started.Raise(this);
}

void VideoPlayer::OnEnable() {
  AnimationStep<VideoPlayer>::Add(this);
  if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
  AnimationStep<VideoPlayer>::Remove(this);
  Stop();
}

void VideoPlayer::DropReferences() {
  prepareCompleted = started = seekCompleted = loopPointReached = frameDropped = nullptr;
  frameReady = nullptr;
  clockResynced = nullptr;
  errorReceived = nullptr;
  Super::DropReferences();
}

void VideoPlayer::FinishPreparing() {
  if (source == VideoSource::Url) {
    Stop();
    return errorReceived.Raise(this, "The video player cannot decode a film from an address.");
  }
  if (!clip) {
    Stop();
    return errorReceived.Raise(this, "The video player has no clip.");
  }
  prepared_ = true;
  prepareCompleted.Raise(this);
}

void VideoPlayer::FinishSeeking() {
  time_ = std::max(0.0, std::min(*std::exchange(seekTarget_, std::nullopt), clip->length()));
  seekCompleted.Raise(this);
}

void VideoPlayer::RunOn() {
  const int64_t before = frame();
  double step = std::max(0.0f, playbackSpeed) * Time::unscaledDeltaTime();
  if (!skipOnDrop && clip->frameRate > 0) step = std::min(step, 1 / clip->frameRate);
  time_ += step;
  if (!(time_ < clip->length())) {
    time_ = 0;
    if (!isLooping) Pause();
    return loopPointReached.Raise(this);
  }
  const int64_t now = frame();
  if (Time::unscaledDeltaTime() > Time::maximumDeltaTime()) clockResynced.Raise(this, time());
  if (now > before + 1) frameDropped.Raise(this);
  if (now != before) frameReady.Raise(this, now);
}

}  // namespace kr
