#include "platform/engine/media/audio_source.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/members.h"
#include "platform/engine/animation/animation_step.h"
#include "platform/engine/math/math.h"
#include "platform/engine/services/time.h"

namespace kr {

void AudioSource::Reflect(MemberTable& members) {
  members.Field<&AudioSource::clip>("clip");
  members.Field<&AudioSource::output>("output");
  members.Field<&AudioSource::volume>("volume");
  members.Field<&AudioSource::pitch>("pitch");
  members.Field<&AudioSource::mute>("mute");
  members.Field<&AudioSource::loop>("loop");
  members.Field<&AudioSource::playOnAwake>("playOnAwake");
  members.Field<&AudioSource::rolloffMode>("rolloffMode");
  members.Field<&AudioSource::spatialBlend_>("spatialBlend");
  members.Field<&AudioSource::priority_>("priority");
  members.Field<&AudioSource::minDistance_>("minDistance");
  members.Field<&AudioSource::maxDistance_>("maxDistance");
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  startAt_.reset();
  paused_ = false;
  clip->LoadAudioData();
  setTime(std::exchange(playing_, true) ? 0 : time_);
}

void AudioSource::PlayDelayed(float seconds) {
  PlayScheduled(Time::realtime() + std::max(0.0f, seconds));
}

void AudioSource::PlayScheduled(double clockTime) {
  if (!clip || !isActiveAndEnabled()) return;
  startAt_ = clockTime;
  StartIfDue();
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& sound, float) {
  if (!sound) throw ArgumentNullException("PlayOneShot needs a clip.");
  if (!isActiveAndEnabled() || sound->length() <= 0) return;
  sound->LoadAudioData();
  sound->onPosition_.Raise(0);
  oneShots_.push_back({sound, 0});
}

void AudioSource::Pause() {
  paused_ = paused_ || playing_;
  playing_ = false;
}

void AudioSource::UnPause() {
  if (!std::exchange(paused_, false) || !clip) return;
  playing_ = true;
}

void AudioSource::Stop() {
  playing_ = paused_ = false;
  startAt_.reset();
  oneShots_.clear();
  time_ = 0;
}

void AudioSource::setTime(float seconds) {
  time_ = clip ? Math::Clamp(seconds, 0.0f, clip->length()) : 0;
  if (clip) clip->onPosition_.Raise(ToInt(static_cast<double>(time_) * clip->frequency()));
}

int AudioSource::timeSamples() const {
  return clip ? ToInt(static_cast<double>(time_) * clip->frequency()) : 0;
}

void AudioSource::setTimeSamples(int frame) {
  if (clip) setTime(static_cast<float>(static_cast<double>(frame) / clip->frequency()));
}

void AudioSource::setSpatialBlend(float blend) {
  spatialBlend_ = Math::Clamp(blend, 0.0f, 1.0f);
}

void AudioSource::setPriority(int priority) {
  priority_ = std::clamp(priority, 0, 256);
}

void AudioSource::setMinDistance(float distance) {
  minDistance_ = std::max(0.0f, distance);
}

void AudioSource::setMaxDistance(float distance) {
  maxDistance_ = std::max(0.0f, distance);
}

void AudioSource::Advance() {
  if (AudioListener::paused()) return;
  AdvanceOneShots(pitch * Time::unscaledDeltaTime());
  StartIfDue();
  if (!playing_) return;
  time_ += pitch * Time::unscaledDeltaTime();
  if (clip && time_ >= 0 && time_ < clip->length()) return;
  clip&& loop ? setTime(Math::Repeat(time_, clip->length())) : Stop();
}

void AudioSource::OnEnable() {
  AnimationStep<AudioSource>::Add(this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  AnimationStep<AudioSource>::Remove(this);
  Stop();
}

// A start that came due during a frame begins at the frame's end, from the top of the clip.
void AudioSource::StartIfDue() {
  if (!startAt_ || Time::realtime() < *startAt_) return;
  startAt_.reset();
  playing_ = false;
  time_ = 0;
  Play();
}

void AudioSource::AdvanceOneShots(float seconds) {
  for (OneShot& shot : oneShots_) shot.time += seconds;
  std::erase_if(oneShots_, [](const OneShot& shot) {
    return !shot.clip || !(shot.time < shot.clip->length());
  });
}

}  // namespace kr
