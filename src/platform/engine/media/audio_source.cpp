#include "platform/engine/media/audio_source.h"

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
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  setTime(std::exchange(playing_, true) ? 0 : time_);
}

void AudioSource::Pause() {
  playing_ = false;
}

void AudioSource::Stop() {
  playing_ = false;
  time_ = 0;
}

void AudioSource::setTime(float seconds) {
  time_ = clip ? Math::Clamp(seconds, 0.0f, clip->length()) : 0;
  if (clip) clip->onPosition_.Raise(ToInt(static_cast<double>(time_) * clip->frequency()));
}

void AudioSource::Advance() {
  if (!playing_ || AudioListener::paused()) return;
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

}  // namespace kr
