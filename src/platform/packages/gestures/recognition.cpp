/*
 * Turns the touches of a frame into gesture events by moving a state per finger from Undecided to
 * one kind of gesture and then to its end. Update drives it: Track refreshes the states, StepPair
 * treats two fingers as one touch at their midpoint, and StepFinger handles the single ones. Both
 * use Step, Decide and Finish, which take a table of events to tell single from pair. The pair
 * goes first, because BeginPair must silence its fingers before they are stepped. Announce builds
 * and raises the gestures.
 */
#include <algorithm>
#include <cmath>

#include "base/arithmetic.h"
#include "platform/engine/input/input.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/time.h"
#include "platform/packages/gestures/gesture_manager.h"

// The half of the gesture manager that turns touches into events. A listener may reset touches or
// destroy the manager, so each step holds the states that it works on.

namespace kr::gestures {

/// The events of one finger, or their counterparts for a pair.
struct GestureManager::Events {
  struct Stages {
    GestureEvent start, during, end;
  };

  static const Events kSingle;
  static const Events kPair;

  // Null for kinds without stages, such as Undecided, Tap or Pinch; callers then announce no stage
  // for the kind.
  const Stages* StagesOf(GestureKind kind) const {
    if (kind == GestureKind::LongTap) return &longTap;
    return kind == GestureKind::Drag ? &drag : kind == GestureKind::Swipe ? &swipe : nullptr;
  }

  Stages touch, longTap, drag, swipe;
  GestureEvent tap, doubleTap, cancel;
};

namespace {

using Event = GestureEvent;

bool IsOver(const FingerState& finger) {
  return finger.phase == TouchPhase::Ended || finger.phase == TouchPhase::Cancelled;
}

void Begin(FingerState& touch, Vector2 position) {
  touch.startPosition = touch.position = position;
  touch.startTime = Time::unscaledTime();
  touch.kind = GestureKind::Undecided;
}

// Track calls this right after Begin with the same position, so a new finger starts with a zero
// delta and a zero action time.
void MoveTo(FingerState& touch, Vector2 position) {
  touch.oldPosition = std::exchange(touch.position, position);
  touch.deltaPosition = position - touch.oldPosition;
  touch.deltaTime = Time::unscaledDeltaTime();
  touch.actionTime = Time::unscaledTime() - touch.startTime;
}

}  // namespace

const GestureManager::Events GestureManager::Events::kSingle = {
    {Event::TouchStart, Event::TouchHold, Event::TouchEnd},
    {Event::LongTapStart, Event::LongTap, Event::LongTapEnd},
    {Event::DragStart, Event::Drag, Event::DragEnd},
    {Event::SwipeStart, Event::Swipe, Event::SwipeEnd},
    Event::Tap,
    Event::DoubleTap,
    Event::Cancel};

const GestureManager::Events GestureManager::Events::kPair = {
    {Event::PairTouchStart, Event::PairTouchHold, Event::PairTouchEnd},
    {Event::PairLongTapStart, Event::PairLongTap, Event::PairLongTapEnd},
    {Event::PairDragStart, Event::PairDrag, Event::PairDragEnd},
    {Event::PairSwipeStart, Event::PairSwipe, Event::PairSwipeEnd},
    Event::PairTap,
    Event::PairDoubleTap,
    Event::PairCancel};

void GestureManager::Update() {
  if (instance() != this) return;
  // A finger that is not reported any more has been taken away.
  for (const auto& [index, finger] : fingers_) finger->phase = TouchPhase::Cancelled;
  const std::vector<Touch> touches = reader_.Read();
  for (const Touch& touch : touches) Track(touch, static_cast<int>(touches.size()));
  // With no real touches, two entries mean that the mouse plays both fingers, and the second one's
  // position is marked until it is released.
  const bool isMouse = Input::touchCount() == 0;
  MarkSecondFinger(isMouse && touches.size() == 2 && !touches[1].isOver()
                       ? std::optional(touches[1].position)
                       : std::nullopt);
  if (!recognizing || suspended) ResetTouches();

  // The copy keeps the loop and the lookups below valid if a listener changes the map.
  const auto fingers = fingers_;
  // Only exactly two fingers begin a pair. A third that lands later does not end it, since
  // StepPair goes by the two stored indices.
  if (!midpoint_ && pairGestures && fingers.size() == 2) {
    BeginPair(*fingers.begin()->second, *fingers.rbegin()->second);
  }
  // A lifted finger stays in the map until the erase below, and StepPair ends the pair in that
  // same frame, so both lookups find their finger.
  if (midpoint_) StepPair(*fingers.at(pair_.firstFinger), *fingers.at(pair_.secondFinger));
  for (const auto& [index, finger] : fingers) StepFinger(*finger);
  std::erase_if(fingers_, [](const auto& entry) { return IsOver(*entry.second); });
}

void GestureManager::Track(const Touch& touch, int touchCount) {
  Ref<FingerState>& finger = fingers_[touch.fingerId];
  const bool isNew = !finger;
  if (isNew) {
    finger = New<FingerState>();
    finger->fingerIndex = touch.fingerId;
    Begin(*finger, touch.position);
    if (autoPick) PickObject(*finger);
    PickUI(*finger);
  }
  MoveTo(*finger, touch.position);
  // A finger seen for the first time counts as Began even if it is reported as Moved, so that its
  // start is announced. One that is already over keeps its phase and goes straight to Finish.
  finger->phase = isNew && !touch.isOver() ? TouchPhase::Began : touch.phase;
  finger->tapCount = touch.tapCount;
  finger->touchCount = touchCount;
}

void GestureManager::StepFinger(FingerState& finger) {
  // BeginPair gives its fingers this kind, so the one that stays down after the pair has ended
  // does not become a single touch.
  if (finger.kind == GestureKind::Cancelled) return;
  if (uiMode && finger.isOverUI) {
    Repick(finger);
    Announce(IsOver(finger) ? Event::UITouchEnd : Event::OverUI, finger);
  } else {
    Step(finger, Events::kSingle, true);
  }
}

void GestureManager::Step(FingerState& touch, const Events& events, bool maySwipe) {
  if (touch.phase == TouchPhase::Began) Announce(events.touch.start, touch);
  // Nothing is decided in the last step: a touch that is still Undecided here ends as a tap.
  if (IsOver(touch)) return Finish(touch, events);

  Repick(touch);
  if (touch.kind == GestureKind::Undecided) Decide(touch, events, maySwipe);
  if (const Events::Stages* stages = events.StagesOf(touch.kind)) Announce(stages->during, touch);
  Announce(events.touch.during, touch);
  // Stored after the announcements, so during them it still holds the direction of the step
  // before.
  touch.oldSwipeDirection = DirectionOf(touch.deltaPosition);
}

// Settles the kind once. Distance counts from the start, so slow movement adds up: with a
// tolerance of 15, a touch 10 away is still undecided and can become a long tap, while one 16 away
// drags its picked object or swipes. A kind of None also ends the decision, so neither a long tap
// nor a tap can follow.
void GestureManager::Decide(FingerState& touch, const Events& events, bool maySwipe) {
  const float tolerance = priority == GesturePriority::Slides ? 0 : stationaryTolerance;
  if (Vector2::Distance(touch.position, touch.startPosition) > tolerance) {
    touch.kind = touch.pickedObject ? GestureKind::Drag
                 : maySwipe         ? GestureKind::Swipe
                                    : GestureKind::None;
  } else if (touch.actionTime >= longTapTime) {
    touch.kind = GestureKind::LongTap;
  }
  if (const Events::Stages* stages = events.StagesOf(touch.kind)) Announce(stages->start, touch);
}

void GestureManager::Finish(FingerState& touch, const Events& events) {
  if (const Events::Stages* stages = events.StagesOf(touch.kind)) Announce(stages->end, touch);
  // A cancelled touch still closes its drag, swipe or long tap, but gives neither a tap nor the
  // touch's end event.
  if (touch.phase == TouchPhase::Cancelled) return Announce(events.cancel, touch);

  if (touch.kind == GestureKind::Undecided) {
    // Pairs and single fingers keep separate times, so a tap of one never completes a double tap
    // of the other.
    float& lastTap = &events == &Events::kPair ? pair_.tapTime : lastTapTime_;
    const bool isSecond = doubleTapMode == DoubleTapMode::BySystem
                              ? touch.tapCount > 1
                              : lastTap > 0 && Time::unscaledTime() - lastTap <= doubleTapTime;
    // Zero makes the next tap a first one again. With a doubleTapTime of 0.3, taps at 1.0, 1.2 and
    // 1.4 give tap, double tap, tap.
    lastTap = isSecond ? 0 : Time::unscaledTime();
    touch.kind = GestureKind::Tap;
    Announce(isSecond ? events.doubleTap : events.tap, touch);
  }
  Announce(events.touch.end, touch);
}

void GestureManager::Repick(FingerState& touch) const {
  // A drag keeps the object it began with, even while the finger passes over others.
  if (autoPick && repickObject && touch.kind != GestureKind::Drag) PickObject(touch);
  if (repickUI) PickUI(touch);
}

void GestureManager::BeginPair(FingerState& first, FingerState& second) {
  const auto isFree = [this](const FingerState& finger) {
    return !IsOver(finger) && finger.kind != GestureKind::Cancelled && !(uiMode && finger.isOverUI);
  };
  if (!isFree(first) || !isFree(second)) return;

  for (FingerState* finger : {&first, &second}) {
    // A finger from an earlier frame has announced its start, so its listeners need the end. A
    // cancelled copy is finished, because changing the phase of the real finger would end the new
    // pair at once. This must precede the Cancelled kind, which Announce ignores.
    if (finger->phase != TouchPhase::Began) {
      FingerState ended = *finger;
      ended.phase = TouchPhase::Cancelled;
      Finish(ended, Events::kSingle);
    }
    finger->kind = GestureKind::Cancelled;
  }

  midpoint_ = New<FingerState>();
  Begin(*midpoint_, (first.position + second.position) / 2);
  midpoint_->fingerIndex = pair_.firstFinger = first.fingerIndex;
  pair_.secondFinger = second.fingerIndex;
  midpoint_->touchCount = 2;
  if (autoPick) PickObject(*midpoint_);
  // Two fingers on different objects pick nothing, so their movement can become a swipe but not a
  // drag.
  if (pairPickMethod == PairPickMethod::BothFingers) {
    midpoint_->pickedObject =
        first.pickedObject == second.pickedObject ? first.pickedObject : nullptr;
  }
  span_ = second.position - first.position;
}

void GestureManager::StepPair(const FingerState& first, const FingerState& second) {
  const Ref<FingerState> midpoint = midpoint_;
  MoveTo(*midpoint, (first.position + second.position) / 2);
  // The lower count makes a double tap by the system's count need both fingers.
  midpoint->tapCount = std::min(first.tapCount, second.tapCount);
  if (IsOver(first) || IsOver(second)) {
    midpoint->phase = IsOver(first) ? first.phase : second.phase;
  } else if (midpoint->actionTime > 0) {
    midpoint->phase = TouchPhase::Moved;
  }

  // Runs before Step, so that a pinch or twist found here keeps Decide from making the same
  // movement a drag or swipe.
  StepPinchAndTwist(*midpoint, second.position - first.position);
  Step(*midpoint, Events::kPair, pairSwipeEnabled);
  if (IsOver(*midpoint)) midpoint_ = nullptr;
}

void GestureManager::StepPinchAndTwist(FingerState& midpoint, Vector2 span) {
  pinchDelta_ = span.magnitude() - span_.magnitude();
  twistAngle_ = Vector2::SignedAngle(span_, span);
  // Until the pair is decided, changes add up, so that a slow pinch is one too.
  const bool isUndecided = midpoint.kind == GestureKind::Undecided;
  const float slack = isUndecided && priority == GesturePriority::Taps ? stationaryTolerance : 0;
  // The angle as a distance along the circle, to compare it with the pinch. A turn of 10 degrees
  // at a span of 200 is about 35, so it wins over a pinch of 20.
  const float arc = std::abs(twistAngle_) * Math::kDegToRad * span.magnitude();
  const bool pinches = pinchEnabled && std::abs(pinchDelta_) > std::max(slack, minPinchLength);
  const bool twists = twistEnabled && arc > slack && std::abs(twistAngle_) > minTwistAngle;
  if (isUndecided && (pinches || twists)) {
    midpoint.kind = pinches && (!twists || std::abs(pinchDelta_) >= arc) ? GestureKind::Pinch
                                                                         : GestureKind::Twist;
  }
  if (midpoint.kind != GestureKind::Pinch && midpoint.kind != GestureKind::Twist) return;

  // Smaller changes leave the old span in place and add up after the decision too: with a
  // minPinchLength of 3, two steps of 2 give one pinch of 4.
  if (pinches || twists) span_ = span;
  if (IsOver(midpoint)) {
    Announce(midpoint.kind == GestureKind::Pinch ? Event::PinchEnd : Event::TwistEnd, midpoint);
  } else if (midpoint.kind == GestureKind::Pinch && pinches) {
    Announce(Event::Pinch, midpoint);
    Announce(pinchDelta_ < 0 ? Event::PinchIn : Event::PinchOut, midpoint);
  } else if (midpoint.kind == GestureKind::Twist && twists) {
    Announce(Event::Twist, midpoint);
  }
}

void GestureManager::Announce(GestureEvent event, const FingerState& touch) {
  // Checked for each event, since a listener of the previous one may have cancelled the touch or
  // destroyed the manager.
  if (touch.kind == GestureKind::Cancelled || isDestroyed()) return;
  const Ref<Gesture> gesture = touch.GetGesture();
  // An ended touch reports its whole way from the start, a running one just its last step.
  gesture->swipeVector = IsOver(touch) ? touch.position - touch.startPosition : touch.deltaPosition;
  gesture->swipeLength = gesture->swipeVector.magnitude();
  gesture->swipeDirection = DirectionOf(gesture->swipeVector);
  // Compared by address, so single fingers and the copies that BeginPair finishes carry no pair
  // values.
  if (midpoint_ == &touch) {
    gesture->pinchDelta = pinchDelta_;
    gesture->twistAngle = twistAngle_;
    gesture->fingerDistance = span_.magnitude();
  }
  Guarded([&] { Raise(event, gesture); });
  Gesture::Recycle(gesture);
}

// Rounds the angle to the nearest eighth of a turn, counted from Right, so the enum's eight
// directions must follow each other in that order. (1, 1) gives 1; (0, -1) gives -2, which the
// mask turns into 6. The tolerance is a cosine: the largest deviation is 22.5 degrees, so values
// below about 0.92 never give Other.
SwipeDirection GestureManager::DirectionOf(Vector2 vector) const {
  if (!(vector.magnitude() > 0)) return SwipeDirection::None;
  constexpr float kEighthTurn = 45 * Math::kDegToRad;
  const float eighths = std::atan2(vector.y, vector.x) / kEighthTurn;
  const float nearest = std::round(eighths);
  if (std::cos((eighths - nearest) * kEighthTurn) < swipeTolerance) return SwipeDirection::Other;
  return static_cast<SwipeDirection>(static_cast<int>(SwipeDirection::Right) +
                                     (ToInt(nearest) & 7));
}

}  // namespace kr::gestures
