#include "platform/engine/animation/animator.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "base/members.h"
#include "base/scope_exit.h"
#include "platform/engine/animation/animation_step.h"
#include "platform/engine/animation/pose.h"
#include "platform/engine/animation/renderer_sight.h"
#include "platform/engine/math/math.h"
#include "platform/engine/rendering/instance_ids.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

/// A state without a clip, or with an empty one, lasts a second.
float LengthOf(const Ref<AnimationClip>& clip) {
  return clip && clip->length() > 0 ? clip->length() : 1;
}

Ref<Transform> FindBelow(const Ref<Transform>& top, std::string_view name) {
  if (!top) return nullptr;
  if (top->name() == name) return top;
  for (int i = 0; i < top->childCount(); ++i) {
    if (Ref<Transform> found = FindBelow(top->GetChild(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

void Animator::Reflect(MemberTable& members) {
  members.Field<&Animator::controller_>("controller");
  members.Field<&Animator::avatar>("avatar");
  members.Field<&Animator::speed>("speed");
  members.Field<&Animator::useUnscaledTime>("useUnscaledTime");
  members.Field<&Animator::keepStateOnDisable>("keepStateOnDisable");
  members.Field<&Animator::fireEvents>("fireEvents");
  members.Field<&Animator::logWarnings>("logWarnings");
  members.Field<&Animator::applyRootMotion>("applyRootMotion");
  members.Method<&Animator::SetTrigger>("SetTrigger");
}

void Animator::setController(const Ref<AnimatorController>& controller) {
  RequireAlive();
  controller_ = controller;
  Restart();
}

bool Animator::HasState(int stateHash) const {
  return machine() && machine()->states_->Exists([&](const AnimatorController::State& state) {
    return AnimatorHash(state.name) == stateHash;
  });
}

void Animator::Play(int stateHash, float normalizedTime) {
  std::optional<Visit> visit = StartVisit(stateHash);
  if (!visit) return;
  visit->time = normalizedTime * LengthOf(visit->clip);
  for (std::optional<Visit>* old : {&current_, &next_}) {
    if (*old && (*old)->entered) left_.push_back(**old);
  }
  current_ = std::move(visit);
  next_.reset();
}

void Animator::CrossFade(int stateHash, float seconds, float startFraction) {
  BeginTransition(stateHash, seconds, false, startFraction);
}

void Animator::CrossFadeNormalized(int stateHash, float fraction, float startFraction) {
  const float length = current_ ? LengthOf(current_->clip) : 0;
  BeginTransition(stateHash, fraction * length, false, startFraction);
}

void Animator::PlayAt(int stateHash, float seconds) {
  std::optional<Visit> visit = StartVisit(stateHash);
  if (!visit) return;
  Play(stateHash, seconds / LengthOf(visit->clip));
}

void Animator::CrossFadeFrom(int stateHash, float seconds, float startSeconds) {
  const std::optional<Visit> visit = StartVisit(stateHash);
  if (visit) BeginTransition(stateHash, seconds, false, startSeconds / LengthOf(visit->clip));
}

String Animator::LayerName(int layer) {
  CheckLayer(layer);
  return "Base";
}

int Animator::LayerIndex(std::string_view name) {
  return name == "Base" ? 0 : -1;
}

void Animator::CheckLayer(int layer, bool anyAllowed) {
  if (layer == 0 || (anyAllowed && layer == -1)) return;
  throw ArgumentOutOfRangeException("The animator has no layer " + std::to_string(layer) + ".");
}

AnimatorTransitionInfo Animator::transition() const {
  if (!next_) return {};
  const int name = AnimatorHash(current_->state.name + " -> " + next_->state.name);
  return {name, transitionSeconds_, blend(), fromAnyState_, name, AnimatorHash(next_->state.name)};
}

Array<AnimatorClipInfo> Animator::currentClips() const {
  return ClipsOf(current_, 1 - blend());
}

Array<AnimatorClipInfo> Animator::nextClips() const {
  return ClipsOf(next_, blend());
}

Array<AnimatorClipInfo> Animator::ClipsOf(const std::optional<Visit>& visit, float weight) const {
  if (!visit || !visit->clip) return Array<AnimatorClipInfo>::OfLength(0);
  return Array<AnimatorClipInfo>::Of({{InstanceIds::Of(visit->clip), weight}});
}

Array<Ref<AnimatorParameter>> Animator::parameters() const {
  return machine() ? machine()->parameters_->ToArray() : Array<Ref<AnimatorParameter>>::OfLength(0);
}

int Animator::parameterCount() const {
  return machine() ? machine()->parameters_->count() : 0;
}

Ref<AnimatorParameter> Animator::GetParameter(int index) const {
  const Array<Ref<AnimatorParameter>> all = parameters();
  return all[CheckIndex(index, all.length())];
}

void Animator::SetValueDamped(int parameterHash, float target, float dampSeconds, float elapsed) {
  float& velocity = dampingSpeeds_[parameterHash];
  const auto current = static_cast<float>(GetValue(parameterHash));
  SetValue(parameterHash, Math::SmoothDamp(current, target, velocity, dampSeconds,
                                           std::numeric_limits<float>::infinity(), elapsed));
}

double Animator::GetValue(int parameterHash) const {
  if (const auto found = values_.find(parameterHash); found != values_.end()) return found->second;
  const Ref<AnimatorParameter> parameter = FindParameter(parameterHash);
  return parameter ? parameter->defaultValue : 0;
}

void Animator::SetValue(int parameterHash, double value) {
  if (FindParameter(parameterHash)) {
    values_[parameterHash] = value;
  } else if (logWarnings) {
    Log::Warning("The animator of '{}' has no parameter {}.", name(), parameterHash);
  }
}

void Animator::MatchTarget(const Vector3& position, const Quaternion& rotation,
                           const MatchWeights& weights) {
  const Ref<Transform> moved = transform();
  moved->SetPositionAndRotation(
      moved->position() + Vector3::Scale(position - moved->position(), weights.position),
      Quaternion::Slerp(moved->rotation(), rotation, weights.rotation));
}

void Animator::MatchTarget(const Vector3& position, const Quaternion& rotation, AvatarTarget part,
                           const MatchWeights& weights, float start, float end) {
  if (!current_ || next_) return;  // A match belongs to one state, not to a blend of two.
  const auto bone = [&]() -> Ref<Transform> {
    switch (part) {
      case AvatarTarget::Root:
        return nullptr;
      case AvatarTarget::Body:
        return body();
      case AvatarTarget::LeftFoot:
        return GetBoneTransform(HumanBodyBones::LeftFoot);
      case AvatarTarget::RightFoot:
        return GetBoneTransform(HumanBodyBones::RightFoot);
      case AvatarTarget::LeftHand:
        return GetBoneTransform(HumanBodyBones::LeftHand);
      case AvatarTarget::RightHand:
        return GetBoneTransform(HumanBodyBones::RightHand);
    }
    throw ArgumentOutOfRangeException("There is no target " +
                                      std::to_string(static_cast<int>(part)) + ".");
  }();
  match_.Start({position, rotation.normalized(), bone, weights, start, end,
                AnimatorHash(current_->state.name)});
}

void Animator::InterruptMatchTarget(bool complete) {
  match_.Interrupt(*transform(), complete);
}

Vector3 Animator::targetPosition() const {
  return match_.active() ? match_.request()->position : Vector3();
}

Quaternion Animator::targetRotation() const {
  return match_.active() ? match_.request()->rotation : Quaternion();
}

Ref<Transform> Animator::GetBoneTransform(HumanBodyBones bone) const {
  if (!isHuman()) return nullptr;
  const std::string_view role = RoleOf(bone);
  for (const HumanBone& human : avatar->description.humanBones) {
    if (!role.empty() && human.role == role) return FindBelow(transform(), human.boneName.text());
  }
  return nullptr;
}

Ref<Transform> Animator::body() const {
  const Ref<Transform> hips = GetBoneTransform(HumanBodyBones::Hips);
  return hips ? hips : transform();
}

float Animator::humanScale() const {
  if (!isHuman()) return 1;
  const HumanDescription& rig = avatar->description;
  for (const HumanBone& human : rig.humanBones) {
    if (human.role != RoleOf(HumanBodyBones::Hips) || !rig.skeletonBones) continue;
    for (const SkeletonBone& bone : rig.skeletonBones) {
      if (bone.name == human.boneName && bone.position.y > 0) return bone.position.y;
    }
  }
  return 1;
}

bool Animator::hasRootMotion() const {
  if (!machine()) return false;
  for (const AnimatorController::State& state : machine()->states_) {
    const Ref<AnimationClip> clip = controller_->ClipFor(state.clip);
    if (clip && clip->hasRootCurves()) return true;
  }
  return false;
}

void Animator::WriteDefaultValues() {
  defaults_.Apply();
}

AnimatorUpdateMode Animator::updateMode() const {
  if (useUnscaledTime) return AnimatorUpdateMode::UnscaledTime;
  return physicsMode_ ? AnimatorUpdateMode::AnimatePhysics : AnimatorUpdateMode::Normal;
}

void Animator::setUpdateMode(AnimatorUpdateMode mode) {
  useUnscaledTime = mode == AnimatorUpdateMode::UnscaledTime;
  physicsMode_ = mode == AnimatorUpdateMode::AnimatePhysics;
}

void Animator::StartRecording(int frameCount) {
  recorded_.clear();
  recordedSeconds_ = 0;
  recordLimit_ = frameCount > 0 && frameCount < kMostRecordedFrames
                     ? static_cast<size_t>(frameCount)
                     : static_cast<size_t>(kMostRecordedFrames);
  recording_ = true;
  playingBack_ = false;
}

void Animator::StartPlayback() {
  recording_ = false;
  playingBack_ = true;
  setPlaybackTime(recorderStartTime());
}

AnimatorRecorderMode Animator::recorderMode() const {
  if (recording_) return AnimatorRecorderMode::Record;
  return playingBack_ ? AnimatorRecorderMode::Playback : AnimatorRecorderMode::Offline;
}

void Animator::setPlaybackTime(float seconds) {
  if (recorded_.empty()) return;
  playbackTime_ = Math::Clamp(seconds, recorderStartTime(), recorderStopTime());
  if (!playingBack_) return;
  const auto after = std::upper_bound(recorded_.begin(), recorded_.end(), playbackTime_,
                                      [](float at, const Frame& frame) { return at < frame.at; });
  const Frame& frame = after == recorded_.begin() ? recorded_.front() : *std::prev(after);
  Pose pose;
  for (const auto& [visit, weight] :
       {std::pair{&frame.current, 1 - frame.blend}, std::pair{&frame.next, frame.blend}}) {
    if (*visit && (*visit)->clip)
      (*visit)->clip->AddTo(pose, sceneObject(), (*visit)->time, (*visit)->clip->wrapMode, weight);
  }
  pose.Apply(&defaults_);
}

void Animator::Record(float seconds) {
  if (!recording_) return;
  recordedSeconds_ += seconds;
  recorded_.push_back({recordedSeconds_, current_, next_, blend()});
  while (recorded_.size() > recordLimit_) recorded_.pop_front();
}

void Animator::Restart() {
  values_.clear();
  dampingSpeeds_.clear();
  left_.clear();
  current_.reset();
  next_.reset();
  if (machine() && !machine()->states_->empty())
    current_ = StartVisit(AnimatorHash(machine()->states_[0].name));
}

void Animator::Run(float seconds, bool poses) {
  const Ref<GameObject> object = gameObject();
  if (!current_) Restart();
  if (playingBack_ || !current_ || std::exchange(updating_, true)) return;
  const ScopeExit leave = [this] { updating_ = false; };

  AnnounceChanges();
  TakeDueTransition();
  AnnounceChanges();
  if (!current_) return;

  // Everything is settled before the pose and the events, whose callbacks may change anything.
  transitionElapsed_ += seconds;
  Pose pose;
  std::vector<std::tuple<Visit, float, float>> moved;  // With where it came from and its weight.
  for (std::optional<Visit>* visit : {&current_, &next_}) {
    if (!*visit) continue;
    Visit& playing = **visit;
    const float from = std::exchange(playing.time, playing.time + seconds * playing.state.speed);
    const float weight = visit == &next_ ? blend() : 1 - blend();
    moved.emplace_back(playing, from, weight);
    if (!playing.clip) continue;
    playing.clip->AddTo(pose, *object, playing.time, playing.clip->wrapMode, weight);
  }
  if (next_ && blend() >= 1)
    left_.push_back(*std::exchange(current_, std::exchange(next_, std::nullopt)));

  if (poses) pose.Apply(&defaults_);
  if (current_ && poses)
    match_.Advance(*transform(), AnimatorHash(current_->state.name), currentState().normalizedTime);
  Record(seconds);
  for (const auto& [visit, from, weight] : moved) {
    const EventFiring firing = {
        nullptr, true, InfoOf(visit), {InstanceIds::Of(visit.clip), weight}};
    if (visit.clip && fireEvents)
      visit.clip->SendEvents(object, from, visit.time, visit.clip->wrapMode, firing);
    Tell(visit, &StateMachineBehaviour::OnStateUpdate);
  }
  AnnounceChanges();
}

void Animator::Advance() {
  if (manualUpdate) return;
  const bool isSeen = cullingMode == AnimatorCullingMode::AlwaysAnimate || IsInSight(sceneObject());
  if (!isSeen && cullingMode == AnimatorCullingMode::CullCompletely) return;
  Run(speed * (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()), isSeen);
}

void Animator::OnEnable() {
  AnimationStep<Animator>::Add(this);
  if (!current_) Restart();
}

void Animator::OnDisable() {
  AnimationStep<Animator>::Remove(this);
  if (!keepStateOnDisable) Restart();
}

void Animator::DropReferences() {
  controller_ = nullptr;
  Restart();
  defaults_ = {};
  recorded_.clear();
  match_ = {};
  for (const auto& [id, behaviour] : std::exchange(ownBehaviours_, {})) DestroyImmediate(behaviour);
  Super::DropReferences();
}

std::optional<Animator::Visit> Animator::StartVisit(int stateHash) {
  if (machine()) {
    for (const AnimatorController::State& state : machine()->states_) {
      if (AnimatorHash(state.name) == stateHash)
        return Visit{state, controller_->ClipFor(state.clip)};
    }
  }
  if (logWarnings) Log::Warning("The animator of '{}' has no state {}.", name(), stateHash);
  return std::nullopt;
}

void Animator::BeginTransition(int stateHash, float seconds, bool fromAnyState,
                               float startFraction) {
  if (!current_ || !(seconds > 0)) return Play(stateHash, startFraction);
  std::optional<Visit> visit = StartVisit(stateHash);
  if (!visit) return;
  visit->time = startFraction * LengthOf(visit->clip);
  if (next_ && next_->entered) left_.push_back(*next_);
  next_ = std::move(visit);
  transitionSeconds_ = seconds;
  transitionElapsed_ = 0;
  fromAnyState_ = fromAnyState;
}

void Animator::TakeDueTransition() {
  if (!machine() || !current_ || next_) return;
  const String here = current_->state.name;
  for (const AnimatorController::Transition& transition : machine()->transitions_) {
    const bool leavesHere =
        transition.from.empty() ? transition.to != here : transition.from == here;
    if (!leavesHere || currentState().normalizedTime < transition.exitTime) continue;
    const auto conditions = transition.conditions ? transition.conditions.span()
                                                  : std::span<AnimatorController::Condition>();
    if (!std::all_of(conditions.begin(), conditions.end(),
                     [this](const auto& each) { return Holds(each); }))
      continue;

    for (const AnimatorController::Condition& condition : conditions) {
      const Ref<AnimatorParameter> used = FindParameter(AnimatorHash(condition.parameter));
      if (used && used->type == AnimatorParameterType::Trigger) values_[used->nameHash()] = 0;
    }
    return BeginTransition(AnimatorHash(transition.to), transition.seconds,
                           transition.from.empty());
  }
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
  const double value = GetValue(AnimatorHash(condition.parameter));
  switch (condition.comparison) {
    case AnimatorComparison::IsSet:
      return value != 0;
    case AnimatorComparison::IsNotSet:
      return value == 0;
    case AnimatorComparison::Greater:
      return value > condition.threshold;
    case AnimatorComparison::Less:
      return value < condition.threshold;
    case AnimatorComparison::Equal:
      return value == condition.threshold;
    case AnimatorComparison::NotEqual:
      return value != condition.threshold;
  }
  return false;
}

Ref<AnimatorParameter> Animator::FindParameter(int hash) const {
  for (const Ref<AnimatorParameter>& parameter : parameters()) {
    if (parameter && parameter->nameHash() == hash) return parameter;
  }
  return nullptr;
}

float Animator::blend() const {
  return next_ ? Math::Clamp01(transitionElapsed_ / transitionSeconds_) : 0;
}

void Animator::AnnounceChanges() {
  for (const Visit& visit : std::exchange(left_, {}))
    Tell(visit, &StateMachineBehaviour::OnStateExit);
  for (std::optional<Visit>* visit : {&current_, &next_}) {
    if (*visit && !std::exchange((*visit)->entered, true))
      Tell(**visit, &StateMachineBehaviour::OnStateEnter);
  }
}

void Animator::Tell(Visit visit, Callback callback) {
  if (!visit.state.behaviours) return;
  for (const Ref<StateMachineBehaviour>& original : visit.state.behaviours) {
    if (!original || isBeingDestroyed()) continue;
    Guarded([&] {
      Ref<StateMachineBehaviour>& own = ownBehaviours_[original->instanceId()];
      if (!own) own = Instantiate(original);
      (*Ref(own).*callback)(*this, InfoOf(visit));
    });
  }
}

AnimatorStateInfo Animator::InfoOf(const std::optional<Visit>& visit) const {
  if (!visit) return {};
  const float length = LengthOf(visit->clip);
  return {AnimatorHash(visit->state.name),
          AnimatorHash(visit->state.tag),
          visit->time / length,
          length,
          visit->state.speed,
          visit->clip && visit->clip->isLooping(),
          speed};
}

}  // namespace kr
