/*
 * Keeps a film's time without decoding pictures. Play and the seek setters only leave flags or a
 * target; Advance, registered as an animation step while the player is enabled, acts on them in a
 * fixed order: finish preparing, finish seeking, move the time on, start playing. Events are
 * raised once the state they report is in place. Audio sources follow through ForEachSource, only
 * in the audio source mode and only for controlled tracks.
 */
#include "platform/engine/media/video_player.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/checks.h"
#include "platform/engine/animation/animation_step.h"
#include "platform/engine/math/math.h"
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
  members.Field<&VideoPlayer::audioOutputMode>("audioOutputMode");
  members.Field<&VideoPlayer::timeReference>("timeReference");
  members.Field<&VideoPlayer::sendFrameReadyEvents>("sendFrameReadyEvents");
}

void VideoPlayer::Pause() {
  // `prepared_` and `time_` are kept, so a later Play resumes without preparing again. A pause
  // during preparation lets that finish but cancels the start.
  wantsToPlay_ = playing_ = false;
  ForEachSource(&AudioSource::Pause);
}

void VideoPlayer::setControlledAudioTrackCount(uint16_t count) {
  controlledTracks_ = std::min(count, kMostControlledTracks);
}

void VideoPlayer::SetDirectAudioVolume(uint16_t track, float volume) {
  Track(track).volume = Math::Clamp01(volume);
}

void VideoPlayer::SetTargetAudioSource(uint16_t track, const Ref<AudioSource>& source) {
  Track(track).source = source;
}

uint16_t VideoPlayer::GetAudioChannelCount(uint16_t track) const {
  return clip ? clip->GetAudioChannelCount(track) : 0;
}

uint32_t VideoPlayer::GetAudioSampleRate(uint16_t track) const {
  return clip ? clip->GetAudioSampleRate(track) : 0;
}

String VideoPlayer::GetAudioLanguageCode(uint16_t track) const {
  return clip ? clip->GetAudioLanguage(track) : String("");
}

Ref<RenderTexture> VideoPlayer::texture() const {
  return renderMode == VideoRenderMode::IntoTexture ? targetTexture : nullptr;
}

void VideoPlayer::setTargetCameraAlpha(float alpha) {
  targetCameraAlpha_ = Math::Clamp01(alpha);
}

// The bound is the whole array, not the controlled count: with one controlled track, track 5 can
// already be set up, and ForEachSource reaches it once the count is 6.
VideoPlayer::SoundTrack& VideoPlayer::Track(uint16_t track) {
  return tracks_[CheckIndex(track, kMostControlledTracks)];
}

const VideoPlayer::SoundTrack& VideoPlayer::Track(uint16_t track) const {
  return tracks_[CheckIndex(track, kMostControlledTracks)];
}

void VideoPlayer::ForEachSource(void (AudioSource::*act)()) {
  if (audioOutputMode != VideoAudioOutputMode::AudioSource) return;
  for (uint16_t track = 0; track < controlledTracks_; ++track) {
    const Ref<AudioSource> source = tracks_[track].source;
    if (tracks_[track].enabled && source && !source->isDestroyed()) ((*source).*act)();
  }
}

void VideoPlayer::Play() {
  Prepare();
  wantsToPlay_ = true;
}

void VideoPlayer::Stop() {
  // Read before the flags are cleared. A player that was idle leaves its sources alone, since they
  // may be playing something else.
  const bool wasGoing = playing_ || wantsToPlay_ || prepared_;
  preparing_ = prepared_ = wantsToPlay_ = playing_ = false;
  time_ = clockTime_ = 0;
  if (wasGoing) ForEachSource(&AudioSource::Stop);
}

int64_t VideoPlayer::frame() const {
  // A time set to a frame's start must give that frame, not the one before it.
  return clip ? ToInt<int64_t>(time_ * clip->frameRate + 1e-6) : 0;
}

void VideoPlayer::setFrame(int64_t frame) {
  // Frame 45 at 30 frames a second asks for 1.5 seconds; the time itself changes in the next
  // Advance that finds the film prepared.
  if (clip && clip->frameRate > 0)
    setTime(static_cast<double>(std::max<int64_t>(0, frame)) / clip->frameRate);
}

void VideoPlayer::StepForward() {
  if (!canStep() || clip->frameRate <= 0) return;
  const int64_t next = frame() + 1;
  if (next >= static_cast<int64_t>(clip->frameCount)) return;
  time_ = static_cast<double>(next) / clip->frameRate;
  if (sendFrameReadyEvents) frameReady.Raise(this, next);
}

// Any listener may stop the player or take its clip away, so each step tests for itself.
void VideoPlayer::Advance() {
  if (std::exchange(preparing_, false)) FinishPreparing();
  if (prepared_ && clip && seekTarget_) FinishSeeking();
  if (playing_ && clip) RunOn();
  // Starting comes last, so time that passed before the start is not added and the film first
  // moves in the next Advance. The exchange raises `started` once for each start, not in each
  // frame.
  if (prepared_ && wantsToPlay_ && !std::exchange(playing_, true)) {
    lastExternalTime_ = externalReferenceTime;
    ForEachSource(&AudioSource::Play);
    started.Raise(this);
  }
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
  for (SoundTrack& track : tracks_) track.source = nullptr;
  targetCamera = nullptr;
  targetMaterialRenderer = nullptr;
  frameReady = nullptr;
  clockResynced = nullptr;
  errorReceived = nullptr;
  Super::DropReferences();
}

void VideoPlayer::FinishPreparing() {
  if (source == VideoSource::Url) {
    // Stopping first means that a listener may call Play again without having it undone.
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
  // The target is emptied before the event, so a listener may ask for another seek. In a 10-second
  // clip, 12 becomes 10 and -1 becomes 0.
  time_ = std::max(0.0, std::min(*std::exchange(seekTarget_, std::nullopt), clip->length()));
  seekCompleted.Raise(this);
}

double VideoPlayer::Elapsed() {
  switch (timeReference) {
    case VideoTimeReference::InternalTime:
      // The audio output keeps real time whatever the game's time scale is.
      return timeSource == VideoTimeSource::GameTime ? Time::deltaTime()
                                                     : Time::unscaledDeltaTime();
    case VideoTimeReference::ExternalTime: {
      // A clock set back counts as no movement but is still remembered: after a reading of 5,
      // readings of 3 and 4 give 0 and then 1.
      const double moved =
          externalReferenceTime - std::exchange(lastExternalTime_, externalReferenceTime);
      return moved > 0 ? moved : 0;
    }
    case VideoTimeReference::Freerun:
      break;
  }
  return Time::unscaledDeltaTime();
}

void VideoPlayer::RunOn() {
  const int64_t before = frame();
  const double elapsed = Elapsed();
  clockTime_ += elapsed;
  double step = std::max(0.0f, playbackSpeed) * elapsed;
  // At normal speed and 30 frames a second, a game frame of 0.1 seconds moves the film by 0.033
  // instead of passing over two frames.
  if (!skipOnDrop && clip->frameRate > 0) step = std::min(step, 1 / clip->frameRate);
  time_ += step;
  // Also true for a clip of length 0. What ran past the end is discarded, not carried into the
  // next round, and the event is raised with or without looping.
  if (!(time_ < clip->length())) {
    time_ = 0;
    if (!isLooping) Pause();
    return loopPointReached.Raise(this);
  }
  const int64_t now = frame();
  if (Time::unscaledDeltaTime() > Time::maximumDeltaTime()) clockResynced.Raise(this, time());
  if (now > before + 1) frameDropped.Raise(this);
  if (now != before && sendFrameReadyEvents) frameReady.Raise(this, now);
}

}  // namespace kr
