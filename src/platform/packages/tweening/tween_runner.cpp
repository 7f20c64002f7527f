/*
 * Steps the playing tweens in passes by update type. Three lists share one index, the tween's
 * `slot_`: the tweens, their lanes and the lane extras, so they must grow and shrink together.
 * `Enlist` copies a simple float tween that is under way into its lane, where `Glide` steps it
 * without touching the tween. When a step would reach a loop's end, or the tween announces a
 * change, `Release` writes the playhead back and `Advance` takes over until the tween is enlisted
 * again.
 */
#include "platform/packages/tweening/tween_runner.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "platform/engine/math/math.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/services/time.h"
#include "platform/packages/tweening/global_settings.h"
#include "platform/packages/tweening/tween_component.h"
#include "platform/packages/tweening/tween_sequence.h"
#include "platform/packages/tweening/tween_types.h"

namespace kr::tweening {

namespace {

/// How much of a frame's own length goes into the smoothed one.
constexpr float kSmoothing = 0.2f;

// A previous length of 0.02 and a frame of 0.03 give 0.022. Without a previous length, or in a
// frame of no length, the value is taken as it is, so that a stop takes effect at once.
float Smoothed(float previous, float seconds) {
  return previous > 0 && seconds > 0 ? Math::Lerp(previous, seconds, kSmoothing) : seconds;
}

constexpr size_t kLookAhead = 16;

/// Tweens lie apart in memory, so ask early for the parts that a step reads.
void Prefetch(const Tween& tween) {
  __builtin_prefetch(&tween);
  __builtin_prefetch(&tween.onUpdate);
  __builtin_prefetch(&tween.timeScale);
  // The derived tween's own fields follow the base class. A prefetch is a hint and does not fault
  // on an address.
  __builtin_prefetch(&tween + 1);
}

// An enum field can hold a number that has no name. Such tweens run in the normal pass and stay
// out of the lane.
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
  // The frame is measured once, here, and the late pass reuses the lengths.
  Engine::AddFrameHook(FramePhase::Update, [this] {
    BeginFrame();
    Update(UpdateType::Normal, frameSeconds_, unscaledFrameSeconds_);
  });
  Engine::AddFrameHook(FramePhase::LateUpdate, [this] {
    if (hasLateTweens_) Update(UpdateType::Late, frameSeconds_, unscaledFrameSeconds_);
  });
}

TweenRunner::~TweenRunner() {
  // The tweens leave the lane first, since `End` would otherwise look for the runner while it is
  // being destroyed. Tweens held elsewhere also get their playhead back.
  for (uint32_t slot = 0; slot < lane_.size(); ++slot) Release(slot);
  DiscardAll();
}

void TweenRunner::Add(const Ref<Tween>& tween) {
  GlobalSettings& settings = GlobalSettings::Get();
  if (!settings.instance.object()) settings.instance = TweenComponent::Create();

  // The setting that leaves this kind of tween paused: with `AutoPlay::SingleTweens` a new
  // sequence waits for `Play`.
  const AutoPlay heldBackBy =
      Cast<TweenSequence>(tween) ? AutoPlay::SingleTweens : AutoPlay::Sequences;
  tween->playing_ =
      settings.defaultAutoPlay != AutoPlay::None && settings.defaultAutoPlay != heldBackBy;
  tween->slot_ = static_cast<uint32_t>(tweens_.size());
  tweens_.push_back(tween);
  lane_.emplace_back();
  laneExtras_.emplace_back();
  // The update type may still be set after this, so both passes run until a normal pass has
  // looked.
  hasLateTweens_ = hasFixedTweens_ = true;
}

Routine TweenRunner::FollowFixedSteps() {
  while (true) {
    co_await Wait::FixedUpdate();
    const float step = Time::fixedDeltaTime();
    // The fixed step is in game time: 0.02 at half speed takes 0.04 of real time.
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
  // Runs while `updating_` is still false, so a tween that its link completes does tell
  // `onComplete`.
  links_.Check();
}

inline bool TweenRunner::Glide(size_t index, float seconds) {
  // The same arithmetic as `Tween::TryGlide`, so that a tween moves alike in and out of the lane.
  Lane& lane = lane_[index];
  const float step = seconds * lane.timeScale / lane.duration;
  if (step == 0) return true;
  const double cycles = lane.cycles + (lane.backwards ? -step : step);
  float fraction = static_cast<float>(cycles - lane.loop);
  // Nothing has been written yet, so `Advance` can repeat the step from the same playhead. The
  // negated form also turns away a NaN.
  if (!(fraction > Tween::kGlideMargin && fraction < 1 - Tween::kGlideMargin)) return false;
  if (lane.inverse) fraction = 1 - fraction;
  // Stored before the setter runs, because a setter that changes its tween makes `Release` write
  // this value back.
  lane.cycles = cycles;
  const auto ease = static_cast<Ease>(lane.ease);
  float eased;
  if (ease == Ease::QuadOut) [[likely]] {
    eased = EaseManager::Shape(ease, fraction, 0, 0);
  } else {
    const LaneExtras& extras = laneExtras_[index];
    eased = EaseManager::Shape(ease, fraction, extras.overshoot, extras.period);
  }
  // Must stay the last use of `lane`: the setter may start a tween, and the growing list can then
  // move.
  lane.call(lane.callee, lane.start + lane.change * eased);
  return true;
}

void TweenRunner::Update(UpdateType type, float seconds, float unscaledSeconds) {
  // A callback that asks for another update in the middle of one is ignored.
  if (std::exchange(updating_, true)) return;
  const ScopeExit leave = [this] { updating_ = false; };
  seconds *= GlobalSettings::Get().timeScale;
  unscaledSeconds *= GlobalSettings::Get().timeScale;

  // Nothing leaves the list during the walk, so it keeps each tween alive through its callbacks.
  // The walk also notes which other passes have work, to spare them their own.
  const size_t count = tweens_.size();
  bool anyGone = false;
  // The normal pass looks at each listed tween and so can rebuild both flags. The other passes
  // only add to them.
  if (type == UpdateType::Normal) hasLateTweens_ = hasFixedTweens_ = false;
  for (size_t i = 0; i < count; ++i) {
    if (lane_[i].live) [[likely]] {
      const auto laneType = static_cast<UpdateType>(lane_[i].updateType);
      if (laneType != type) {
        hasLateTweens_ |= laneType == UpdateType::Late;
        hasFixedTweens_ |= laneType == UpdateType::Fixed;
        continue;
      }
      bool glided;
      try {
        glided = Glide(i, lane_[i].unscaled ? unscaledSeconds : seconds);
      } catch (...) {
        // Takes the playhead back before `Fail`, which must run inside this `catch` block to log
        // the exception.
        Release(static_cast<uint32_t>(i));
        tweens_[i]->Fail();
        // Skips the `Advance` below. The lane is no longer live, so the walk still reaches the
        // check for dead tweens.
        glided = true;
      }
      // A setter that changed its own tween has taken it out of the lane.
      if (glided && lane_[i].live) [[likely]]
        continue;
      if (!glided) {
        Release(static_cast<uint32_t>(i));
        // `Release` clears just the `live` mark, so `unscaled` can still be read.
        tweens_[i]->Advance(lane_[i].unscaled ? unscaledSeconds : seconds);
      }
    } else {
      if (i + kLookAhead < count && !lane_[i + kLookAhead].live)
        Prefetch(*tweens_[i + kLookAhead].get());
      Tween& tween = *tweens_[i].get();
      const UpdateType wanted = tween.updateType;
      if (tween.playing_ && (wanted == type || (type == UpdateType::Normal && !IsNamed(wanted))))
        tween.Advance(tween.ignoresTimeScale ? unscaledSeconds : seconds);
    }
    Tween& tween = *tweens_[i].get();
    if (tween.playing_ && tween.updateType == type) {
      // Tried after each step outside the lane, so a tween that left to finish a loop can return
      // at once.
      Enlist(i);
      continue;
    }
    anyGone |= IsGone(tween);
    hasLateTweens_ |= tween.updateType == UpdateType::Late;
    hasFixedTweens_ |= tween.updateType == UpdateType::Fixed;
  }
  mostAtOnce_ = std::max(mostAtOnce_, count);
  if (anyGone) DropGone();
}

// Accepts a tween whose step comes down to an ease, a blend and one setter call. A target that may
// be lost or an `onUpdate` to fire would need work that `Glide` leaves out.
void TweenRunner::Enlist(size_t index) {
  Tween& base = *tweens_[index].get();
  if (!base.stepsAsFloat_ || base.inLane_) return;
  const auto& tween = static_cast<const FloatTween&>(base);
  const bool started = tween.playing_ && tween.active_ && !tween.parent_ && tween.initialized_ &&
                       tween.playedOnce_ && tween.delayOver_;
  const bool plain = !tween.target.object() && !tween.onUpdate.object() && !tween.reversed &&
                     IsPlainBlend(tween.options);
  const int loop = tween.shownLoop_;
  // The same loops that `Tween::TryGlide` accepts.
  const bool loopGlides =
      loop == 0 || (tween.loopType != LoopType::Incremental && loop < tween.lastCycle());
  // As unsigned, a negative ease becomes huge, so one comparison checks both ends of the range.
  const bool named = static_cast<unsigned>(tween.ease) < static_cast<unsigned>(Ease::Custom) &&
                     IsNamed(tween.updateType);
  if (!started || !plain || !loopGlides || !named || !(tween.duration_ > 0)) return;
  const auto* setter = static_cast<const DelegateObject*>(tween.setter.object());
  if (!setter || !setter->function()) return;

  Lane& lane = lane_[index];
  lane.call = reinterpret_cast<Lane::Call>(setter->function());
  lane.callee = setter->target();
  LaneExtras& extras = laneExtras_[index];
  // The lane holds raw pointers, so this reference keeps the delegate alive even if the setter
  // kills its own tween.
  extras.setter = tween.setter;
  extras.overshoot = tween.easeOvershoot;
  extras.period = tween.easePeriod;
  lane.cycles = tween.cycles_;
  lane.timeScale = tween.timeScale;
  lane.duration = tween.duration_;
  lane.start = tween.startValue;
  lane.change = tween.changeValue;
  lane.ease = static_cast<uint8_t>(tween.ease);
  lane.loop = loop;
  lane.updateType = static_cast<uint8_t>(tween.updateType);
  lane.backwards = tween.backwards;
  lane.inverse = loop > 0 && tween.RunsInverse(loop);
  lane.unscaled = tween.ignoresTimeScale;
  lane.live = true;
  base.inLane_ = true;
}

// The playhead is all that comes back, since nothing else in the lane changes while it is live.
// For a tween outside the lane this does nothing.
void TweenRunner::Release(uint32_t slot) {
  Lane& lane = lane_[slot];
  if (!lane.live) return;
  Tween& tween = *tweens_[slot].get();
  tween.cycles_ = lane.cycles;
  tween.inLane_ = false;
  lane.live = false;
}

void TweenRunner::DropGone() {
  // Released only once the lists are in order, since a destructor may start a tween.
  std::vector<Ref<Tween>> gone;
  std::vector<Handle> setters;
  size_t kept = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    // Closes the gaps in order: if slot 1 of three is gone, slot 2 moves to 1 and its tween's
    // `slot_` follows. A stale `slot_` would release another tween's lane.
    if (IsGone(*tweens_[i])) {
      gone.push_back(std::move(tweens_[i]));
      setters.push_back(std::move(laneExtras_[i].setter));
      continue;
    }
    if (kept != i) {
      tweens_[kept] = std::move(tweens_[i]);
      lane_[kept] = lane_[i];
      laneExtras_[kept] = std::move(laneExtras_[i]);
    }
    tweens_[kept]->slot_ = static_cast<uint32_t>(kept);
    ++kept;
  }
  tweens_.resize(kept);
  lane_.resize(kept);
  laneExtras_.resize(kept);
}

// Returns references of its own, so that callers can command the tweens while the runner's list
// changes.
std::vector<Ref<Tween>> TweenRunner::Select(Filter filter) const {
  std::vector<Ref<Tween>> selected;
  for (const Ref<Tween>& tween : tweens_) {
    if (!IsGone(*tween) && filter(*tween)) selected.push_back(tween);
  }
  return selected;
}

void TweenRunner::DiscardAll() {
  // Ends them without `onKill`. They stay in the list until `DropGone` next runs.
  for (const Ref<Tween>& tween : Select([](const Tween&) { return true; })) tween->End(false);
}

void TweenRunner::ShrinkToFit() {
  // During a walk the indices and the count must hold, so the request is dropped.
  if (updating_) return;
  DropGone();
  tweens_.shrink_to_fit();
  lane_.shrink_to_fit();
  laneExtras_.shrink_to_fit();
}

}  // namespace kr::tweening
