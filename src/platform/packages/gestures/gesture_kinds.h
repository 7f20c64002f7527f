#pragma once

#include "base/type_decl.h"

namespace kr::gestures {

/// "Pair" marks what two fingers do together.
enum class GestureEvent {
  None,
  Cancel,
  PairCancel,
  TouchStart,
  TouchHold,
  TouchEnd,
  Tap,
  DoubleTap,
  LongTapStart,
  LongTap,
  LongTapEnd,
  DragStart,
  Drag,
  DragEnd,
  SwipeStart,
  Swipe,
  SwipeEnd,
  PairTouchStart,
  PairTouchHold,
  PairTouchEnd,
  PairTap,
  PairDoubleTap,
  PairLongTapStart,
  PairLongTap,
  PairLongTapEnd,
  Twist,
  TwistEnd,
  Pinch,
  PinchIn,
  PinchOut,
  PinchEnd,
  PairDragStart,
  PairDrag,
  PairDragEnd,
  PairSwipeStart,
  PairSwipe,
  PairSwipeEnd,
  Ready,
  OverUI,
  UITouchEnd
};

constexpr TypeDecl DeclareType(GestureEvent) {
  return DeclareEnum("GestureManager+GestureEvent", Module::GameFirstPass);
}

/// What a touch has turned out to be. A drag starts on a picked object, a swipe anywhere else.
enum class GestureKind { None, Undecided, Tap, LongTap, Drag, Swipe, Pinch, Twist, Cancelled };

constexpr TypeDecl DeclareType(GestureKind) {
  return DeclareEnum("GestureManager+GestureKind", Module::GameFirstPass);
}

enum class SwipeDirection {
  None,
  Right,
  UpRight,
  Up,
  UpLeft,
  Left,
  DownLeft,
  Down,
  DownRight,
  Other
};

constexpr TypeDecl DeclareType(SwipeDirection) {
  return DeclareEnum("GestureManager+SwipeDirection", Module::GameFirstPass);
}

/// Whether a finger must leave the stationary tolerance before it slides, or any movement counts.
enum class GesturePriority { Taps, Slides };

constexpr TypeDecl DeclareType(GesturePriority) {
  return DeclareEnum("GestureManager+GesturePriority", Module::GameFirstPass);
}

enum class DoubleTapMode { BySystem, ByTime };

constexpr TypeDecl DeclareType(DoubleTapMode) {
  return DeclareEnum("GestureManager+DoubleTapMode", Module::GameFirstPass);
}

enum class PairPickMethod { BothFingers, Midpoint };

constexpr TypeDecl DeclareType(PairPickMethod) {
  return DeclareEnum("GestureManager+PairPickMethod", Module::GameFirstPass);
}

}  // namespace kr::gestures
