/*
 * Keeps a list of named animation states, moves the enabled ones on in each step and poses the
 * object from them. Starting, fading and blending only set a state's enabled flag, weight, target
 * and rate; Advance then carries these forward, calls Sample for the pose and sends the clips'
 * events. Queued fades wait in queue_ until StartQueued finds the playing states near enough to
 * their end. Halt returns a state to the rest values that the other methods count on.
 */
#include "platform/engine/animation/clip_player.h"

#include <algorithm>

#include "base/members.h"
#include "platform/engine/animation/animation_step.h"
#include "platform/engine/animation/pose.h"
#include "platform/engine/animation/renderer_sight.h"
#include "platform/engine/math/math.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

bool PlaysOnce(const AnimationState& state) {
  return state.wrapMode == WrapMode::Default || state.wrapMode == WrapMode::Once;
}

// Both ends are strict, so a clip standing exactly on its last moment still plays. Played
// backwards, it ends below 0 instead of beyond its length.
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
  // The new state is complete before the old one of that name goes, so an exception here leaves
  // the old one in place.
  const auto state = New<AnimationState>(name.value(), added);
  // A Default player mode leaves the state with the wrap mode it was made with.
  if (wrapMode_ != WrapMode::Default) state->wrapMode = wrapMode_;
  RemoveClip(name);
  states().push_back(state);
}

void ClipPlayer::AddClip(const Ref<AnimationClip>& added, const String& name, int firstFrame,
                         int lastFrame, bool addLoopFrame) {
  if (!added) ThrowArgumentNull("clip");
  // Frames become seconds through the rate: at 30 frames a second, frames 15 to 45 are the excerpt
  // from 0.5 to 1.5. A rate that is not positive counts as 1, which avoids dividing by zero.
  const float rate = added->frameRate > 0 ? added->frameRate : 1;
  AddClip(added->Excerpt(static_cast<float>(std::max(0, firstFrame)) / rate,
                         static_cast<float>(std::max(0, lastFrame)) / rate, addLoopFrame),
          name);
}

void ClipPlayer::RemoveClip(const String& name) {
  if (const Ref<AnimationState> state = GetState(name)) {
    // The local reference keeps the state alive past its removal from the list, so it can still be
    // invalidated.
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

bool ClipPlayer::CrossFade(const String& name, float seconds, PlayMode mode) {
  const Ref<AnimationState> state = GetState(name);
  if (!state) return false;
  // A direct start cancels what was queued, but an unknown name has already returned and leaves
  // the queue alone. The state's time is not reset: one that is already playing goes on from where
  // it is.
  queue_.clear();
  FadeTo(*state, seconds, mode);
  return true;
}

bool ClipPlayer::CrossFadeQueued(const String& name, float seconds, QueueMode queue,
                                 PlayMode mode) {
  const Ref<AnimationState> state = GetState(name);
  if (!state) return false;
  if (queue == QueueMode::PlayNow) {
    // Unlike CrossFade, this starts the clip from its beginning and keeps the queue.
    state->time = 0;
    FadeTo(*state, seconds, mode);
  } else {
    queue_.push_back({state, seconds, mode});
  }
  return true;
}

bool ClipPlayer::Play(PlayMode mode) {
  return clip && Play(clip->name(), mode);
}

void ClipPlayer::SyncLayer(int layer) {
  float weightSum = 0;
  float timeSum = 0;
  for (const Ref<AnimationState>& state : states()) {
    // States without weight have no say in the mean, yet the second loop gives it to them too.
    // Weights 0.75 and 0.25 at normalised times 0.4 and 0.8 put the whole layer at 0.5.
    if (!state->enabled || state->layer != layer || !(state->weight > 0)) continue;
    weightSum += state->weight;
    timeSum += state->weight * state->normalizedTime();
  }
  if (!(weightSum > 0)) return;
  for (const Ref<AnimationState>& state : states()) {
    if (state->enabled && state->layer == layer) state->setNormalizedTime(timeSum / weightSum);
  }
}

bool ClipPlayer::Blend(const String& name, float weight, float seconds) {
  const Ref<AnimationState> state = GetState(name);
  if (!state) return false;
  state->enabled = true;
  state->weightTarget_ = Math::Clamp01(weight);
  if (seconds > 0) {
    // The rate carries the sign of the change: from 0.2 to 0.8 in 0.3 seconds is 2 a second, and a
    // fall is negative. Advance uses that sign to tell on which side of the target to stop.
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

// Each layer, from the highest down, takes as much of the whole weight as its blended states
// weigh, up to all that the layers above it left; additive states add on top at their own weight.
void ClipPlayer::Sample() {
  std::vector<Ref<AnimationState>> playing;
  for (const Ref<AnimationState>& state : states()) {
    if (state->enabled && state->clip) playing.push_back(state);
  }
  // The sort is stable, so states of one layer keep the order in which they were added.
  std::stable_sort(playing.begin(), playing.end(),
                   [](const auto& a, const auto& b) { return a->layer > b->layer; });
  Pose pose;
  float left = 1;
  for (size_t first = 0; first < playing.size();) {
    size_t end = first;
    float layerWeight = 0;
    for (; end < playing.size() && playing[end]->layer == playing[first]->layer; ++end) {
      if (playing[end]->blendMode == AnimationBlendMode::Blend)
        layerWeight += std::max(0.0f, playing[end]->weight);
    }
    // Two states of weight 1 in the top layer get a share of 0.5 each and leave nothing below. A
    // layer weighing 0.25 is not scaled up: it leaves 0.75, by which the next layer's weights are
    // multiplied.
    const float share = layerWeight > 1 ? left / layerWeight : left;
    for (size_t i = first; i < end; ++i) {
      const AnimationState& state = *playing[i];
      const bool additive = state.blendMode == AnimationBlendMode::Additive;
      state.clip->AddTo(pose, sceneObject(), state.time, state.wrapMode,
                        additive ? state.weight : state.weight * share, state.mixing());
    }
    left -= std::min(left, layerWeight * share);
    first = end;
  }
  pose.Apply();
}

void ClipPlayer::Advance() {
  // Out of sight, the whole step is skipped: times, fades, events and the queue all stand still.
  if (cullingType == AnimationCullingType::BasedOnRenderers && !IsInSight(sceneObject())) return;
  StartQueued();
  const Ref<GameObject> object = gameObject();
  const float elapsed = Time::deltaTime();
  // Remembers where each state stood before the step, for its events. The last loop walks this
  // list and not states(), so clips added or removed while events are sent do not disturb it.
  std::vector<std::pair<Ref<AnimationState>, float>> moved;
  for (const Ref<AnimationState>& state : states()) {
    if (!state->enabled) continue;
    moved.emplace_back(state, state->time);
    state->time += elapsed * state->speed;
    const float weight = state->weight + elapsed * state->weightPerSecond_;
    // A weight stops at its target instead of overshooting. At rate 0 the larger value wins, so a
    // state left by Halt with weight 0 and target 1, if enabled without a fade, rises to full
    // weight here.
    state->weight = state->weightPerSecond_ > 0 ? std::min(weight, state->weightTarget_)
                                                : std::max(weight, state->weightTarget_);
  }
  Sample();

  for (const auto& [state, from] : moved) {
    // Read before Halt, which sets the time back to 0 and would lose the end of the span that the
    // events need. Halting waits until after Sample, so the final moment of a clip is still posed.
    const float to = state->time;
    if (HasEnded(*state) || (state->weightPerSecond_ < 0 && state->weight == 0)) Halt(*state);
    if (state->clip) state->clip->SendEvents(object, from, to, state->wrapMode, EventFiring{state});
  }
}

void ClipPlayer::OnEnable() {
  AnimationStep<ClipPlayer>::Add(this);
  if (!playAutomatically || !clip) return;
  // The clip may have been assigned after the states were made, in which case it has no state yet.
  if (!GetState(clip->name())) AddClip(clip, clip->name());
  Play(clip->name(), PlayMode::StopSameLayer);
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
  // The list has to exist before the loop below, because AddClip calls states() again and would
  // otherwise recurse without end.
  states_.emplace();
  std::vector<Ref<AnimationClip>> authored = clips_ ? clips_.ToVector() : decltype(authored)();
  // Added last, so it replaces an authored clip of the same name.
  authored.push_back(clip);
  for (const Ref<AnimationClip>& each : authored) {
    if (each) AddClip(each, each->name());
  }
  return *states_;
}

void ClipPlayer::FadeTo(AnimationState& target, float seconds, PlayMode mode) {
  // With nothing playing there is nothing to fade from, so the target takes its full weight
  // immediately. This is asked before the loop, which may halt the states it depends on.
  const bool atOnce = !(seconds > 0) || !isPlaying();
  for (const Ref<AnimationState>& state : states()) {
    if (state == &target || (mode == PlayMode::StopSameLayer && state->layer != target.layer))
      continue;
    if (atOnce) {
      Halt(*state);
    } else {
      // The rate is that of a full weight: over 0.5 seconds it is 2 a second, so a state at weight
      // 0.4 is gone after 0.2 seconds.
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
  // A copy, since pop_front destroys the entry. At most one entry starts in each step.
  const Queued next = queue_.front();
  for (const Ref<AnimationState>& state : states()) {
    if (!state->enabled || state->weightPerSecond_ < 0) continue;
    const float remaining = (state->length() - state->time) / state->speed;
    // States already fading out do not hold the queue; a looping one does until it is stopped.
    // With length 2, time 1.8 and speed 2, 0.1 seconds remain, so a fade of 0.3 may start. A state
    // queued after itself must first end, as it cannot fade over into itself.
    if (!PlaysOnce(*state) || state == next.state || remaining > next.fadeSeconds) return;
  }
  queue_.pop_front();
  if (!next.state) return;
  next.state->time = 0;
  FadeTo(*next.state, next.fadeSeconds, next.mode);
}

void ClipPlayer::Halt(AnimationState& state) {
  state.enabled = false;
  state.time = 0;
  state.weight = 0;
  state.weightPerSecond_ = 0;
  // The target rests at 1, not 0, so that enabling the state later brings it to full weight.
  state.weightTarget_ = 1;
}

}  // namespace kr
