/*
 * Moves a tween's playhead, which is counted in loops, and runs the callbacks along the way.
 * Commands and the update's `Advance` meet in `MoveTo`, which clamps the playhead, lets the
 * subclass show it, and hands loop ends to `Arrive`. Commands call `Changed` before they read the
 * playhead, because the runner's lane may hold a newer copy of it. A callback or setter can move
 * or kill the tween in mid-step, so methods hold a reference to the tween and compare `moves_`
 * after such calls.
 */
#include "platform/packages/tweening/tween.h"

#include <cmath>

#include "platform/engine/math/math.h"
#include "platform/packages/tweening/global_settings.h"
#include "platform/packages/tweening/tween_log.h"
#include "platform/packages/tweening/tween_runner.h"

namespace kr::tweening {

namespace {

/// Frame times are floats: a sum of them that falls this short of a loop's end has reached it.
constexpr double kCycleTolerance = 1e-6;

}  // namespace

bool Tween::Play() {
  Changed();
  // A playhead already at the end it would run to has nothing left to play: 0 when backwards, the
  // last loop's end when forwards.
  if (!TakesCommands() || playing_ || (backwards ? cycles_ == 0 : isComplete())) return false;
  playing_ = true;
  // Tells of a resume. The first `onPlay` comes from `MoveTo` right after `onStart`, and a delay
  // still running keeps this one silent.
  if (playedOnce_ && delayOver_) Fire(onPlay);
  return true;
}

bool Tween::PlayTowards(bool start) {
  Changed();
  if (!TakesCommands()) return false;
  const bool turned = std::exchange(backwards, start) != start;
  // Lets the call report that nothing changed: at 0 there is no way back, so `Play` refuses as
  // well.
  if (start && cycles_ == 0) playing_ = false;
  return Play() || turned;
}

bool Tween::Pause() {
  Changed();
  if (!TakesCommands() || !playing_) return false;
  playing_ = false;
  Fire(onPause);
  return true;
}

bool Tween::Flip() {
  Changed();
  if (!TakesCommands()) return false;
  backwards = !backwards;
  return true;
}

bool Tween::Complete(bool withCallbacks) {
  Changed();
  if (!TakesCommands() || loops < 0 || isComplete()) return false;
  const Ref<Tween> self(this);
  const Notify least = TweenRunner::isUpdating() ? Notify::Nothing : Notify::Ends;
  playing_ = false;
  delayOver_ = true;
  MoveTo(lastCycle(), withCallbacks ? Notify::Everything : least);
  return true;
}

bool Tween::GoTo(float seconds, bool andPlay) {
  Changed();
  const Ref<Tween> self(this);
  if (!TakesCommands() || !Initialize()) return false;
  playing_ = andPlay;
  delayOver_ = true;
  elapsedDelay_ = delay;
  // Seconds become loops: 5 seconds at a duration of 2 is playhead 2.5. Without a duration any
  // time means the end, which for endless loops is the end of the first.
  MoveTo(duration_ > 0 ? double{seconds} / duration_ : nestedLoops(), Notify::Ends);
  return true;
}

bool Tween::Restart(bool includeDelay, float newDelay) {
  Changed();
  if (!TakesCommands()) return false;
  const Ref<Tween> self(this);
  if (newDelay >= 0) delay = newDelay;
  backwards = false;
  ReturnToStart(includeDelay, Notify::Nothing);
  // A setter that throws on the way back kills the tween, and `Play` would then just log a
  // complaint.
  if (active_) Play();
  return true;
}

bool Tween::Rewind(bool includeDelay) {
  Changed();
  if (!TakesCommands()) return false;
  const Ref<Tween> self(this);
  const bool atStart = cycles_ == 0;
  const bool hadMoved = !atStart || (includeDelay && elapsedDelay_ > 0);
  playing_ = false;
  ReturnToStart(includeDelay, Notify::Ends);
  // A playhead that came back from elsewhere has told `onRewind` already.
  if (atStart && GlobalSettings::Get().rewindCallbackMode == RewindCallbackMode::OnEveryRewind)
    Fire(onRewind);
  return hadMoved;
}

void Tween::ReturnToStart(bool includeDelay, Notify notify) {
  delayOver_ = !includeDelay || !(delay > 0);
  elapsedDelay_ = includeDelay ? 0 : delay;
  // Before the start nothing has been shown, and `MoveTo` would read the start value too early.
  if (initialized_) MoveTo(0, notify);
}

bool Tween::SmoothRewind() {
  Changed();
  if (!TakesCommands()) return false;
  if (cycles_ == 0) return Rewind();
  if (loopType != LoopType::Incremental) {
    // Folds the playhead into the first loop without changing the value: a yoyo at 1.25 is on its
    // way back, so it becomes 0.75. Incremental loops each add to the value, so they have to be
    // travelled in full.
    cycles_ = DirectionalFraction();
    shownLoop_ = 0;
  }
  PlayBackwards();
  return true;
}

bool Tween::Kill(bool complete) {
  Changed();
  if (!active_) return false;
  const Ref<Tween> self(this);
  // A nested tween would refuse `Complete`. One with `autoKill` may be dead after it, and `End`
  // then returns at once.
  if (complete && !parent_) Complete();
  End(true);
  return true;
}

void Tween::End(bool announce) {
  Changed();
  if (!active_) return;
  active_ = false;
  playing_ = false;
  // Tells a `MoveTo` or `Arrive` further up the stack that it has been overtaken. `onKill` must
  // run before the callbacks are cleared below.
  ++moves_;
  if (announce) Fire(onKill);

  for (TweenCallback* callback :
       {&onStart, &onPlay, &onPause, &onRewind, &onUpdate, &onStepComplete, &onComplete, &onKill}) {
    *callback = nullptr;
  }
  onWaypointChange = nullptr;
  customEase = nullptr;
  id = nullptr;
  stringId = nullptr;
  intId = kNoId;
  target = nullptr;
  DropContent(announce);
}

bool Tween::Initialize() {
  if (initialized_ || !active_) return active_;
  const Ref<Tween> self(this);
  // Set before `Begin`, so that a getter which commands its own tween does not start it a second
  // time.
  initialized_ = true;
  try {
    if (hasLostTarget()) TweenLog::ThrowLostTarget();
    TweenLog::RememberTarget(*this);
    Begin();
  } catch (...) {
    Fail();
  }
  return active_;
}

void Tween::Link(const Ref<GameObject>& object, LinkBehaviour behaviour) {
  if (TakesCommands()) TweenRunner::Get().links().Add(this, object, behaviour);
}

void Tween::CopySetup(const TweenSetup& other) {
  Changed();
  if (!TakesCommands()) return;
  // The assignment overwrites the target too, so the tween's own is set aside first.
  const Ref<Object> ownTarget = target;
  static_cast<TweenSetup&>(*this) = other;
  if (ownTarget.get()) target = ownTarget;
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return duration_;
  return loops < 0 ? Math::kInfinity : duration_ * static_cast<float>(lastCycle());
}

float Tween::Elapsed(bool includeLoops) const {
  const double cycles = playhead();
  // At playhead 2 the current loop is 1, so a duration of 3 gives 3 seconds into the loop, not 0.
  return static_cast<float>((includeLoops ? cycles : cycles - currentLoop()) * duration_);
}

float Tween::ElapsedFraction(bool includeLoops) const {
  if (!includeLoops) return static_cast<float>(playhead() - currentLoop());
  return loops < 0 ? 0 : static_cast<float>(playhead() / lastCycle());
}

float Tween::FractionIn(int loop) const {
  // A loop not yet reached gives 0 and one already passed gives 1, before the yoyo turn.
  const float fraction = Math::Clamp01(static_cast<float>(playhead() - loop));
  return RunsInverse(loop) ? 1 - fraction : fraction;
}

double Tween::LanePlayhead() const {
  return TweenRunner::Get().PlayheadOf(slot_);
}

void Tween::LeaveLane() {
  TweenRunner::Get().Release(slot_);
}

void Tween::Fire(const TweenCallback& callback) {
  if (callback.object()) Guarded(callback);
}

bool Tween::TakesCommands() const {
  if (!active_)
    TweenLog::InvalidTween(const_cast<Tween*>(this));
  else if (parent_)
    TweenLog::NestedTween(const_cast<Tween*>(this));
  return active_ && !parent_;
}

void Tween::Fail() {
  Changed();
  // A tween that a callback has killed in mid-step trips over what it has dropped.
  if (!active_) return;
  const Ref<Tween> self(this);
  TweenLog::CurrentFailure(self);
  End(true);
  // Still inside the caller's `catch` block, so the sequence can log the same exception.
  if (parent_ && GlobalSettings::Get().nestedFailure == NestedFailure::KillSequence)
    parent_->Fail();
}

void Tween::Advance(float seconds) {
  Changed();
  seconds *= timeScale;
  if (!delayOver_) [[unlikely]] {
    seconds = SpendOnDelay(seconds);
    // A standing clock runs no `onUpdate`. A delay that ends exactly on this step does go on with
    // 0 seconds, so that the tween starts.
    if (!delayOver_) return;
  } else if (seconds == 0) {
    return;
  }
  if (!initialized_ && !Initialize()) return;

  // Without a duration, one update covers all loops, or a single loop if they are endless.
  const double endless = loops < 0 ? 1 : lastCycle();
  const double step = duration_ > 0 ? double{seconds} / duration_ : endless;
  MoveTo(backwards ? cycles_ - step : cycles_ + step, Notify::Everything);
}

// Returns what the delay leaves over: with 0.1 of it left, a step of 0.25 ends the delay and
// passes on 0.15.
float Tween::SpendOnDelay(float seconds) {
  if (!(seconds > 0)) return 0;
  const float left = std::fmax(delay - elapsedDelay_, 0.f);
  delayOver_ = seconds >= left - kCycleTolerance;
  elapsedDelay_ += std::fmin(seconds, left);
  return std::fmax(seconds - left, 0.f);
}

void Tween::MoveTo(double cycles, Notify notify) {
  Changed();
  if (!initialized_ && !Initialize()) return;
  // Each move takes a number. If a callback moves or ends the tween, the number no longer matches
  // and this move runs no further callbacks.
  const unsigned move = ++moves_;
  if (!playedOnce_ && notify == Notify::Everything) [[unlikely]] {
    playedOnce_ = true;
    Fire(onStart);
    if (moves_ == move) Fire(onPlay);
    if (moves_ != move) return;
  }

  const double before = cycles_;
  cycles_ = Math::Clamp<double>(cycles, 0, lastCycle());
  // A playhead of 1.9999995 counts as 2 and is put there. Just past a loop's end it is pulled back
  // only when running backwards; forwards, tiny steps would otherwise never leave the boundary.
  const int loopsDone = static_cast<int>(cycles_ + kCycleTolerance);
  const bool atBoundary =
      cycles_ - loopsDone < (cycles < before ? kCycleTolerance : 0) || cycles_ == loopsDone;
  if (atBoundary) cycles_ = loopsDone;

  try {
    if (hasLostTarget()) TweenLog::ThrowLostTarget();
    Show(notify);
  } catch (...) {
    return Fail();
  }

  if (moves_ == move && notify == Notify::Everything) Fire(onUpdate);
  if (moves_ == move && (atBoundary || loopsDone != static_cast<int>(before)))
    Arrive(before, notify);
}

void Tween::Arrive(double before, Notify notify) {
  const unsigned move = moves_;
  const bool completed = isComplete() && before < cycles_;
  const bool rewound = cycles_ == 0 && before > 0;
  // Stops before the callbacks run, so that one which plays the tween again is not undone.
  if (backwards ? cycles_ == 0 : isComplete()) playing_ = false;

  if (notify == Notify::Everything) {
    // Counts the loop ends passed in either direction: 0.9 to 2.1 gives 2, and 2 back to 0.9 gives
    // 1, since the end it left from does not count.
    const double crossed = cycles_ > before ? std::floor(cycles_) - std::floor(before)
                                            : std::ceil(before) - std::ceil(cycles_);
    for (int i = 0; i < crossed && i < kMostLoopsAnnounced; ++i) {
      Fire(onStepComplete);
      if (moves_ != move) return;
    }
  }
  if (notify != Notify::Nothing && (completed || rewound)) Fire(completed ? onComplete : onRewind);
  // Asked again because `onComplete` may have sent the playhead back, and such a tween lives on.
  if (completed && autoKill && !parent_ && isComplete()) End(true);
}

}  // namespace kr::tweening
