/*
 * Collects tweens, pauses and callbacks as timed entries and plays them by sweeping one playhead
 * across them. Until the sequence starts, the adding methods place entries and stretch the
 * duration; `Begin` then sorts them, and `Show` turns each new position into calls of `SweepTo`,
 * which moves children through `MoveChild` and fires callbacks. Children refer to their holder by
 * a plain pointer, `parent_`, which has to be cleared before the sequence goes away.
 */
#include "platform/packages/tweening/tween_sequence.h"

#include <algorithm>

#include "platform/engine/math/math.h"
#include "platform/packages/tweening/tween_log.h"

namespace kr::tweening {

namespace {

constexpr float kTimeTolerance = 1e-6f;

float NotNegative(float seconds) {
  return Math::Clamp(seconds, 0.f, std::numeric_limits<float>::max());
}

bool Reached(float mark, float time) {
  return mark <= time + kTimeTolerance;
}

}  // namespace

TweenSequence::TweenSequence(Ease pace) : Extends(0) {
  ease = pace;
}

TweenSequence::~TweenSequence() {
  for (const Entry& entry : entries_) {
    if (entry.tween) entry.tween->parent_ = nullptr;
  }
}

void TweenSequence::Prepend(const Ref<Tween>& tween) {
  if (!CanAdopt(tween)) return;
  // Makes room for the delay and every loop: with a delay of 0.5 and three loops of 2 seconds, the
  // other entries start 6.5 seconds later.
  PrependInterval(NotNegative(tween->delay) +
                  tween->duration_ * static_cast<float>(tween->nestedLoops()));
  Adopt(0, tween);
  // `Adopt` has appended the entry. At the front it stays ahead of entries with the same start, as
  // `Begin` sorts stably.
  std::rotate(entries_.begin(), entries_.end() - 1, entries_.end());
}

void TweenSequence::Insert(float time, const Ref<Tween>& tween) {
  if (CanAdopt(tween)) Adopt(NotNegative(time), tween);
}

void TweenSequence::AppendInterval(float seconds) {
  if (!IsOpen()) return;
  // Read before the duration grows: after 3 seconds of content and a pause of 2, `Join` inserts at
  // 3 and `Append` at 5.
  lastInsertTime_ = duration();
  setDuration(duration() + NotNegative(seconds));
}

void TweenSequence::PrependInterval(float seconds) {
  if (!IsOpen()) return;
  for (Entry& entry : entries_) entry.start += NotNegative(seconds);
  lastInsertTime_ = 0;
  setDuration(duration() + NotNegative(seconds));
}

void TweenSequence::PrependCallback(const TweenCallback& callback) {
  if (!callback || !IsOpen()) return;
  entries_.insert(entries_.begin(), {.callback = callback});
  lastInsertTime_ = 0;
}

void TweenSequence::InsertCallback(float time, const TweenCallback& callback) {
  if (!callback || !IsOpen()) return;
  lastInsertTime_ = NotNegative(time);
  Add({.start = lastInsertTime_, .callback = callback});
}

bool TweenSequence::IsOpen() const {
  if (!TakesCommands()) return false;
  if (!isInitialized()) return true;
  TweenLog::Warn("A sequence cannot be changed once it has started.", this);
  return false;
}

bool TweenSequence::CanAdopt(const Ref<Tween>& tween) const {
  if (!tween) {
    TweenLog::NullTween(tween);
    return false;
  }
  // A cycle of holders would make the recursion through the children endless.
  for (const Tween* holder = this; holder; holder = holder->parent_) {
    if (tween == holder)
      throw ArgumentException("A sequence cannot be added to itself or to a sequence inside it.");
  }
  if (const auto inner = Cast<TweenSequence>(tween); inner && inner->height_ >= kDeepestNesting) {
    throw ArgumentException("Sequences are nested too deeply.");
  }
  return IsOpen() && tween->TakesCommands();
}

void TweenSequence::Adopt(float time, const Ref<Tween>& tween) {
  if (const auto inner = Cast<TweenSequence>(tween))
    height_ = std::max(height_, inner->height_ + 1);
  tween->Changed();
  tween->parent_ = this;
  tween->playing_ = false;
  tween->backwards = false;
  tween->loops = tween->nestedLoops();
  lastInsertTime_ = time;
  // The delay moves the entry but not `lastInsertTime_`: inserted at 2 with a delay of 0.5, the
  // tween starts at 2.5, while a following `Join` goes to 2.
  Add({.start = time + NotNegative(tween->delay), .length = tween->Duration(), .tween = tween});
}

void TweenSequence::Add(Entry entry) {
  setDuration(std::max(duration(), entry.start + entry.length));
  entries_.push_back(std::move(entry));
}

void TweenSequence::Begin() {
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.start < b.start; });
}

void TweenSequence::Show(Notify notify) {
  const int loop = currentLoop();
  const int direction = loop > shownLoop_ ? 1 : -1;
  if (std::abs(loop - shownLoop_) > kMostLoopsAnnounced)
    shownLoop_ = loop - direction * kMostLoopsAnnounced;

  while (shownLoop_ != loop) {
    const float edge = FractionIn(shownLoop_);
    // On false, a callback's own move has already shown a newer position, which going on would
    // overwrite.
    if (!SweepTo(TimeAt(edge), notify)) return;
    shownLoop_ += direction;
    // A yoyo turns round at the edge; other loops jump to the opposite one, silently, so that no
    // callback runs for the jump.
    if (loopType != LoopType::Yoyo && !SweepTo(TimeAt(1 - edge), Notify::Nothing)) return;
  }
  SweepTo(TimeAt(FractionIn(loop)), notify);
}

float TweenSequence::TimeAt(float fraction) const {
  // Both ends map to times outside the entries, so rounding or the ease cannot leave an entry at 0
  // or at the very end half done.
  if (fraction == 0) return kBeforeStart;
  if (fraction == 1) return Math::kInfinity;
  return NotNegative(Eased(fraction * duration(), duration()) * duration());
}

/// False if a callback has moved or killed the sequence meanwhile.
bool TweenSequence::SweepTo(float time, Notify notify) {
  const unsigned move = moves_;
  // Stored before the loop, so that a sweep started by a callback measures from here.
  const float from = std::exchange(sweptTime_, time);
  const Notify passedOn = notify == Notify::Everything ? notify : Notify::Nothing;

  // Going back, the earliest tween of a value must have the last word.
  for (size_t i = 0; moves_ == move && i < entries_.size(); ++i) {
    const Entry& entry = entries_[time >= from ? i : entries_.size() - 1 - i];
    if (entry.tween) {
      MoveChild(entry, time, passedOn);
    } else if (passedOn == Notify::Everything && Reached(entry.start, time) &&
               !Reached(entry.start, from)) {
      // A sweep from 1.9 to 2.1 fires a callback at 2; the sweep back does not.
      Fire(entry.callback);
    }
  }
  return moves_ == move;
}

void TweenSequence::MoveChild(const Entry& entry, float time, Notify notify) {
  const bool reached = Reached(entry.start, time);
  // An entry of 4 seconds from 2 is a quarter done at 3, which is 0.5 cycles if it has two loops.
  // A reached entry of no length takes the first branch and so counts as done.
  const float fraction = Reached(entry.start + entry.length, time)
                             ? 1
                             : Math::Clamp01((time - entry.start) / entry.length);
  const double cycles = double{fraction} * entry.tween->nestedLoops();
  // A child that has not started is left alone until it is reached, so that it does not read its
  // start value too early.
  const bool stale = entry.tween->initialized_ ? cycles != entry.tween->cycles_ : reached;
  if (stale && entry.tween->active_) Ref<Tween>(entry.tween)->MoveTo(cycles, notify);
}

void TweenSequence::DropContent(bool announce) {
  // Emptied first, so that a callback run by `End` finds no entries left to sweep.
  for (const Entry& entry : std::exchange(entries_, {})) {
    if (!entry.tween) continue;
    entry.tween->parent_ = nullptr;
    entry.tween->End(announce);
  }
}

}  // namespace kr::tweening
