#include "platform/packages/tweening/tween_runner.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "platform/engine/math/math.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/services/time.h"
#include "platform/packages/tweening/global_settings.h"
#include "platform/packages/tweening/tween_component.h"
#include "platform/packages/tweening/tween_sequence.h"

namespace kr::tweening {

namespace {

/// How much of a frame's own length goes into the smoothed one.
constexpr float kSmoothing = 0.2f;

float Smoothed(float previous, float seconds) {
  return previous > 0 && seconds > 0 ? Math::Lerp(previous, seconds, kSmoothing) : seconds;
}

constexpr size_t kLookAhead = 16;

/// Tweens lie apart in memory, so ask early for the parts that a step reads.
void Prefetch(const Tween& tween) {
  __builtin_prefetch(&tween);
  __builtin_prefetch(&tween.onUpdate);
  __builtin_prefetch(&tween.timeScale);
  __builtin_prefetch(&tween + 1);
}

bool IsNamed(UpdateType type) {
  return type >= UpdateType::Normal && type <= UpdateType::Manual;
}

}  // namespace

bool TweenRunner::isUpdating() {
  const TweenRunner* runner = ExistingService<TweenRunner>();
  return runner && runner->updating_;
}

TweenRunner::TweenRunner() {
  New<RoutineHandle>(FollowFixedSteps(), nullptr)->Begin();
  Engine::AddFrameHook(FramePhase::Update, [this] {
    BeginFrame();
    Update(UpdateType::Normal, frameSeconds_, unscaledFrameSeconds_);
  });
  Engine::AddFrameHook(FramePhase::LateUpdate, [this] {
    if (hasLateTweens_) Update(UpdateType::Late, frameSeconds_, unscaledFrameSeconds_);
  });
}

TweenRunner::~TweenRunner() {
  DiscardAll();
}

void TweenRunner::Add(const Ref<Tween>& tween) {
  GlobalSettings& settings = GlobalSettings::Get();
  if (!settings.instance.object()) settings.instance = TweenComponent::Create();

  const AutoPlay heldBackBy =
      Cast<TweenSequence>(tween) ? AutoPlay::SingleTweens : AutoPlay::Sequences;
  tween->playing_ =
      settings.defaultAutoPlay != AutoPlay::None && settings.defaultAutoPlay != heldBackBy;
  tweens_.push_back(tween);
  hasLateTweens_ = hasFixedTweens_ = true;
}

Routine TweenRunner::FollowFixedSteps() {
  while (true) {
    co_await Wait::FixedUpdate();
    const float step = Time::fixedDeltaTime();
    const float unscaledStep = Time::timeScale() > 0 ? step / Time::timeScale() : step;
    if (hasFixedTweens_) Update(UpdateType::Fixed, step, unscaledStep);
  }
}

void TweenRunner::BeginFrame() {
  const GlobalSettings& settings = GlobalSettings::Get();
  const float unscaled = std::exchange(skipUnscaledTime_, false) ? 0 : Time::unscaledDeltaTime();
  if (settings.useSmoothDeltaTime) {
    frameSeconds_ = Smoothed(frameSeconds_, Time::deltaTime());
    unscaledFrameSeconds_ =
        Smoothed(unscaledFrameSeconds_, std::min(unscaled, settings.maxSmoothUnscaledTime));
  } else {
    frameSeconds_ = Time::deltaTime();
    unscaledFrameSeconds_ = unscaled;
  }
  links_.Check();
}

void TweenRunner::Update(UpdateType type, float seconds, float unscaledSeconds) {
  if (std::exchange(updating_, true)) return;
  const ScopeExit leave = [this] { updating_ = false; };
  seconds *= GlobalSettings::Get().timeScale;
  unscaledSeconds *= GlobalSettings::Get().timeScale;

  // Nothing leaves the list during the walk, so it keeps each tween alive through its callbacks.
  // The walk also notes which other passes have work, to spare them their own.
  const size_t count = tweens_.size();
  bool anyGone = false;
  if (type == UpdateType::Normal) hasLateTweens_ = hasFixedTweens_ = false;
  for (size_t i = 0; i < count; ++i) {
    if (i + kLookAhead < count) Prefetch(*tweens_[i + kLookAhead].get());
    Tween& tween = *tweens_[i].get();
    const UpdateType wanted = tween.updateType;
    if (tween.playing_ && (wanted == type || (type == UpdateType::Normal && !IsNamed(wanted)))) {
      tween.Advance(tween.ignoresTimeScale ? unscaledSeconds : seconds);
    }
    if (tween.playing_ && tween.updateType == type) continue;
    anyGone |= IsGone(tween);
    hasLateTweens_ |= tween.updateType == UpdateType::Late;
    hasFixedTweens_ |= tween.updateType == UpdateType::Fixed;
  }
  mostAtOnce_ = std::max(mostAtOnce_, count);
  if (anyGone) DropGone();
}

void TweenRunner::DropGone() {
  // Released only once the list is in order, since a destructor may start a tween.
  std::vector<Ref<Tween>> gone;
  for (Ref<Tween>& tween : tweens_) {
    if (IsGone(*tween)) gone.push_back(std::move(tween));
  }
  std::erase(tweens_, nullptr);
}

std::vector<Ref<Tween>> TweenRunner::Select(Filter filter) const {
  std::vector<Ref<Tween>> selected;
  for (const Ref<Tween>& tween : tweens_) {
    if (!IsGone(*tween) && filter(*tween)) selected.push_back(tween);
  }
  return selected;
}

void TweenRunner::DiscardAll() {
  for (const Ref<Tween>& tween : Select([](const Tween&) { return true; })) tween->End(false);
}

void TweenRunner::ShrinkToFit() {
  if (updating_) return;
  DropGone();
  tweens_.shrink_to_fit();
}

}  // namespace kr::tweening
