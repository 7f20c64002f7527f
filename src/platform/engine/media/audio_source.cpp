/*
 * Moves a playback position through a clip without producing sound. Advance is the step: it ages
 * the one-shots, begins a start that is due, applies a scheduled end, then moves the position by
 * pitch and unscaled time and loops or stops at the clip's ends. Scheduled times are compared with
 * the real-time clock instead. OnEnable and OnDisable add the source to the animation step and
 * take it out.
 */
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
  members.Field<&AudioSource::ignoreListenerPause>("ignoreListenerPause");
  members.Field<&AudioSource::ignoreListenerVolume>("ignoreListenerVolume");
  members.Field<&AudioSource::spatialize>("spatialize");
  members.Field<&AudioSource::reverbZoneMix_>("reverbZoneMix");
  members.Field<&AudioSource::dopplerLevel_>("dopplerLevel");
  members.Field<&AudioSource::spread_>("spread");
  members.Field<&AudioSource::panStereo_>("panStereo");
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  // Playing now replaces a waiting start, which would otherwise restart the clip later.
  startAt_.reset();
  paused_ = false;
  clip->LoadAudioData();
  // A source that is already playing restarts at 0. Otherwise it goes on from time_, which Pause
  // keeps and Stop zeroes. Going through setTime fits the position to the clip and tells the
  // clip's position callback.
  setTime(std::exchange(playing_, true) ? 0 : time_);
}

void AudioSource::PlayDelayed(float seconds) {
  PlayScheduled(Time::realtime() + std::max(0.0f, seconds));
}

void AudioSource::PlayScheduled(double clockTime) {
  if (!clip || !isActiveAndEnabled()) return;
  startAt_ = clockTime;
  // A time that has already passed starts the clip here rather than at the next step.
  StartIfDue();
}

void AudioSource::PlayAfterSamples(uint64_t delay) {
  // The rate is fixed, whatever the clip's own frequency: a delay of 22050 is half a second.
  PlayDelayed(static_cast<float>(static_cast<double>(delay) / 44100));
}

void AudioSource::SetScheduledStartTime(double clockTime) {
  if (!startAt_) return;
  startAt_ = clockTime;
  StartIfDue();
}

void AudioSource::SetScheduledEndTime(double clockTime) {
  // Ignored unless the source is playing or waiting to start, so the end has to be set after the
  // start.
  if (playing_ || startAt_) stopAt_ = clockTime;
}

void AudioSource::PlayClipAtPoint(const Ref<AudioClip>& sound, const Vector3& position,
                                  float volume) {
  if (!sound) throw ArgumentNullException("PlayClipAtPoint needs a clip.");
  const Ref<GameObject> object = GameObject::Create("One shot audio");
  object->transform()->setPosition(position);
  const Ref<AudioSource> source = object->AddComponent<AudioSource>();
  source->clip = sound;
  source->volume = volume;
  source->setSpatialBlend(1);
  source->removesItsObject_ = true;
  source->Play();
  // If Play did nothing, Advance would never reach the clip's end and remove the object, so it
  // goes here.
  if (!source->isPlaying()) Destroy(object);
}

namespace {

// Curves are copied both when set and when read, so later edits to the caller's curve don't reach
// the source.
Ref<AnimationCurve> CopyOf(const AnimationCurve& curve) {
  const auto copy = New<AnimationCurve>(curve.keys().ToVector());
  copy->preWrapMode = curve.preWrapMode;
  copy->postWrapMode = curve.postWrapMode;
  return copy;
}

}  // namespace

bool AudioSource::isVirtual() const {
  // Written as not above zero, which counts a negative or NaN volume as silent too.
  const bool listenerSilent = !ignoreListenerVolume && !(AudioListener::volume() > 0);
  return playing_ && (mute || !(volume > 0) || listenerSilent);
}

void AudioSource::GetOutputData(const Array<float>& samples, int channel) const {
  AudioListener::GetOutputData(samples, channel);
}

void AudioSource::GetSpectrumData(const Array<float>& samples, int channel,
                                  SpectrumWindow window) const {
  AudioListener::GetSpectrumData(samples, channel, window);
}

Ref<AnimationCurve> AudioSource::GetCustomCurve(AudioSourceCurveType type) const {
  const auto index = static_cast<size_t>(type);
  // A negative value becomes a huge one in the cast, so one comparison covers both ends.
  if (index >= curves_.size()) throw ArgumentOutOfRangeException("There is no such curve.");
  if (curves_[index]) return CopyOf(*curves_[index]);
  // The order must match AudioSourceCurveType. Spread is scaled from degrees to a fraction: 90
  // gives 0.25.
  const std::array<float, 4> values = {1, spatialBlend_, reverbZoneMix_, spread_ / 360};
  return AnimationCurve::Constant(0, 1, values[index]);
}

void AudioSource::SetCustomCurve(AudioSourceCurveType type, const Ref<AnimationCurve>& curve) {
  const auto index = static_cast<size_t>(type);
  if (index >= curves_.size()) throw ArgumentOutOfRangeException("There is no such curve.");
  if (!curve) ThrowArgumentNull("curve");
  curves_[index] = CopyOf(*curve);
  if (type == AudioSourceCurveType::CustomRolloff) rolloffMode = AudioRolloffMode::Custom;
}

bool AudioSource::SetSpatializerFloat(int index, float value) {
  if (index < 0 || index >= kSpatializerFloats) return false;
  spatializerFloats_[static_cast<size_t>(index)] = value;
  return true;
}

bool AudioSource::GetSpatializerFloat(int index, Out<float> value) const {
  const bool known = index >= 0 && index < kSpatializerFloats;
  value = known ? spatializerFloats_[static_cast<size_t>(index)] : 0;
  return known;
}

void AudioSource::setReverbZoneMix(float mix) {
  reverbZoneMix_ = Math::Clamp(mix, 0.0f, 1.1f);
}

void AudioSource::setDopplerLevel(float level) {
  dopplerLevel_ = Math::Clamp(level, 0.0f, 5.0f);
}

void AudioSource::setSpread(float degrees) {
  spread_ = Math::Clamp(degrees, 0.0f, 360.0f);
}

void AudioSource::setPanStereo(float pan) {
  panStereo_ = Math::Clamp(pan, -1.0f, 1.0f);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& sound, float) {
  if (!sound) throw ArgumentNullException("PlayOneShot needs a clip.");
  // One-shots need an enabled source but not a playing one, and an empty clip is skipped.
  if (!isActiveAndEnabled() || sound->length() <= 0) return;
  sound->LoadAudioData();
  sound->onPosition_.Raise(0);
  oneShots_.push_back({sound, 0});
}

void AudioSource::Pause() {
  // A second Pause finds playing_ already false, so the earlier paused_ has to be kept or UnPause
  // would do nothing. One-shots and waiting starts aren't held.
  paused_ = paused_ || playing_;
  playing_ = false;
}

void AudioSource::UnPause() {
  // The pause is used up even when there is no clip to go on with.
  if (!std::exchange(paused_, false) || !clip) return;
  playing_ = true;
}

void AudioSource::Stop() {
  playing_ = paused_ = false;
  startAt_.reset();
  stopAt_.reset();
  oneShots_.clear();
  time_ = 0;
}

void AudioSource::setTime(float seconds) {
  time_ = clip ? Math::Clamp(seconds, 0.0f, clip->length()) : 0;
  // Multiplied as double because a float can't hold every whole number above 16,777,216, which a
  // 44.1 kHz clip passes after about 380 seconds.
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
  // Holds back one-shots, starts and ends as well. The real-time clock isn't held, so a start that
  // comes due meanwhile begins at the first step after the pause.
  if (AudioListener::paused() && !ignoreListenerPause) return;
  AdvanceOneShots(pitch * Time::unscaledDeltaTime());
  // Starts are handled before ends, so when both are due the source starts and is then stopped in
  // the same step.
  StartIfDue();
  if (stopAt_ && Time::realtime() >= *stopAt_) Stop();
  if (!playing_) return;
  time_ += pitch * Time::unscaledDeltaTime();
  // The lower bound matters for a negative pitch, which runs the clip backwards past its start.
  if (clip && time_ >= 0 && time_ < clip->length()) return;
  // The overshoot is carried over: 10.5 s in a 10 s clip goes on at 0.5 s. Each wrap also raises
  // the position callback.
  if (clip && loop) return setTime(Math::Repeat(time_, clip->length()));
  Stop();
  if (removesItsObject_) Destroy(gameObject());
}

void AudioSource::OnEnable() {
  AnimationStep<AudioSource>::Add(this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  AnimationStep<AudioSource>::Remove(this);
  // Rewinds and drops any waiting start, so enabling the source again doesn't resume where it was.
  Stop();
}

// A start that came due during a frame begins at the frame's end, from the top of the clip.
void AudioSource::StartIfDue() {
  if (!startAt_ || Time::realtime() < *startAt_) return;
  startAt_.reset();
  // Cleared before Play, which returns early if the clip has since been taken away; the source is
  // then left stopped at 0.
  playing_ = false;
  time_ = 0;
  Play();
}

// One-shots follow the source's pitch, as the caller passes scaled time: at pitch 2 a 10 s clip is
// dropped after 5 s. They don't loop.
void AudioSource::AdvanceOneShots(float seconds) {
  for (OneShot& shot : oneShots_) shot.time += seconds;
  std::erase_if(oneShots_, [](const OneShot& shot) {
    return !shot.clip || !(shot.time < shot.clip->length());
  });
}

}  // namespace kr
