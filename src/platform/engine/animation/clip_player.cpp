#include "platform/engine/animation/clip_player.h"

#include <algorithm>

#include "base/members.h"
#include "platform/engine/animation/animation_step.h"
#include "platform/engine/animation/pose.h"
#include "platform/engine/math/math.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

bool PlaysOnce(const AnimationState& state) {
  return state.wrapMode == WrapMode::Default || state.wrapMode == WrapMode::Once;
}

bool HasEnded(const AnimationState& state) {
  return PlaysOnce(state) && (state.speed < 0 ? state.time < 0 : state.time > state.length());
}

}  // namespace

void ClipPlayer::Reflect(MemberTable& members) {
  members.Field<&ClipPlayer::clip>("clip");
  members.Field<&ClipPlayer::clips_>("clips");
  members.Field<&ClipPlayer::playAutomatically>("playAutomatically");
}

void ClipPlayer::AddClip(const Ref<AnimationClip>& added, const String& name) {
  const auto state = New<AnimationState>(name.value(), added);
  if (wrapMode_ != WrapMode::Default) state->wrapMode = wrapMode_;
  RemoveClip(name);
  states().push_back(state);
}

void ClipPlayer::RemoveClip(const String& name) {
  if (const Ref<AnimationState> state = GetState(name)) {
    std::erase(states(), state);
    state->Invalidate();
  }
}

Ref<AnimationState> ClipPlayer::GetState(const String& name) {
  for (const Ref<AnimationState>& state : states()) {
    if (state->name == name) return state;
  }
  return nullptr;
}

bool ClipPlayer::CrossFade(const String& name, float seconds) {
  const Ref<AnimationState> state = GetState(name);
  if (!state) return false;
  queue_.clear();
  FadeTo(*state, seconds);
  return true;
}

bool ClipPlayer::CrossFadeQueued(const String& name, float seconds) {
  const Ref<AnimationState> state = GetState(name);
  if (state) queue_.push_back({state, seconds});
  return state != nullptr;
}

bool ClipPlayer::Play() {
  return clip && Play(clip->name());
}

bool ClipPlayer::Blend(const String& name, float weight, float seconds) {
  const Ref<AnimationState> state = GetState(name);
  if (!state) return false;
  state->enabled = true;
  state->weightTarget_ = Math::Clamp01(weight);
  if (seconds > 0) {
    state->weightPerSecond_ = (state->weightTarget_ - state->weight) / seconds;
  } else {
    state->weight = state->weightTarget_;
    state->weightPerSecond_ = 0;
  }
  return true;
}

void ClipPlayer::Stop(const String& name) {
  if (const Ref<AnimationState> state = GetState(name)) Halt(*state);
}

void ClipPlayer::Rewind() {
  for (const Ref<AnimationState>& state : states()) state->time = 0;
}

void ClipPlayer::Rewind(const String& name) {
  if (const Ref<AnimationState> state = GetState(name)) state->time = 0;
}

Ref<AnimationClip> ClipPlayer::GetClip(const String& name) {
  const Ref<AnimationState> state = GetState(name);
  return state ? state->clip : nullptr;
}

void ClipPlayer::setWrapMode(WrapMode mode) {
  wrapMode_ = mode;
  for (const Ref<AnimationState>& state : states()) state->wrapMode = mode;
}

void ClipPlayer::Stop() {
  queue_.clear();
  for (const Ref<AnimationState>& state : states()) Halt(*state);
}

bool ClipPlayer::isPlaying() {
  return std::any_of(states().begin(), states().end(),
                     [](const auto& state) { return state->enabled; });
}

bool ClipPlayer::IsPlaying(const String& name) {
  const Ref<AnimationState> state = GetState(name);
  return state && state->enabled;
}

void ClipPlayer::Sample() {
  Pose pose;
  for (const Ref<AnimationState>& state : states()) {
    if (state->enabled && state->clip) {
      state->clip->AddTo(pose, sceneObject(), state->time, state->wrapMode, state->weight);
    }
  }
  pose.Apply();
}

void ClipPlayer::Advance() {
  StartQueued();
  const Ref<GameObject> object = gameObject();
  const float elapsed = Time::deltaTime();
  std::vector<std::pair<Ref<AnimationState>, float>> moved;
  for (const Ref<AnimationState>& state : states()) {
    if (!state->enabled) continue;
    moved.emplace_back(state, state->time);
    state->time += elapsed * state->speed;
    const float weight = state->weight + elapsed * state->weightPerSecond_;
    state->weight = state->weightPerSecond_ > 0 ? std::min(weight, state->weightTarget_)
                                                : std::max(weight, state->weightTarget_);
  }
  Sample();

  for (const auto& [state, from] : moved) {
    const float to = state->time;
    if (HasEnded(*state) || (state->weightPerSecond_ < 0 && state->weight == 0)) Halt(*state);
    if (state->clip) state->clip->SendEvents(object, from, to, state->wrapMode);
  }
}

void ClipPlayer::OnEnable() {
  AnimationStep<ClipPlayer>::Add(this);
  if (!playAutomatically || !clip) return;
  if (!GetState(clip->name())) AddClip(clip, clip->name());
  Play(clip->name());
}

void ClipPlayer::OnDisable() {
  AnimationStep<ClipPlayer>::Remove(this);
  Stop();
}

void ClipPlayer::DropReferences() {
  for (const Ref<AnimationState>& state : std::exchange(states(), {})) state->Invalidate();
  queue_.clear();
  Super::DropReferences();
}

std::vector<Ref<AnimationState>>& ClipPlayer::states() {
  RequireAlive();
  if (states_) return *states_;
  states_.emplace();
  std::vector<Ref<AnimationClip>> authored = clips_ ? clips_.ToVector() : decltype(authored)();
  authored.push_back(clip);
  for (const Ref<AnimationClip>& each : authored) {
    if (each) AddClip(each, each->name());
  }
  return *states_;
}

void ClipPlayer::FadeTo(AnimationState& target, float seconds) {
  const bool atOnce = !(seconds > 0) || !isPlaying();
  for (const Ref<AnimationState>& state : states()) {
    if (state == &target) continue;
    if (atOnce) {
      Halt(*state);
    } else {
      state->weightPerSecond_ = -1 / seconds;
      state->weightTarget_ = 0;
    }
  }
  target.enabled = true;
  target.weightTarget_ = 1;
  target.weightPerSecond_ = atOnce ? 0 : 1 / seconds;
  if (atOnce) target.weight = 1;
}

void ClipPlayer::StartQueued() {
  if (queue_.empty()) return;
  const Queued next = queue_.front();
  for (const Ref<AnimationState>& state : states()) {
    if (!state->enabled || state->weightPerSecond_ < 0) continue;
    const float remaining = (state->length() - state->time) / state->speed;
    if (!PlaysOnce(*state) || state == next.state || remaining > next.fadeSeconds) return;
  }
  queue_.pop_front();
  if (!next.state) return;
  next.state->time = 0;
  FadeTo(*next.state, next.fadeSeconds);
}

void ClipPlayer::Halt(AnimationState& state) {
  state.enabled = false;
  state.time = 0;
  state.weight = 0;
  state.weightPerSecond_ = 0;
  state.weightTarget_ = 1;
}

}  // namespace kr
