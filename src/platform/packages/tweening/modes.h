#pragma once

#include "base/type_decl.h"

namespace kr::tweening {

// Scripts may store any number in these; one without a name acts like the first.

enum class LoopType {
  Restart,
  Yoyo,         ///< Every other loop runs from the end back to the start.
  Incremental,  ///< Each loop starts where the last one ended.
};

constexpr TypeDecl DeclareType(LoopType) {
  return DeclareEnum("Tweening.LoopType", Module::Tweening);
}

/// The part of the frame in which a tween moves.
enum class UpdateType { Normal, Late, Fixed, Manual };

constexpr TypeDecl DeclareType(UpdateType) {
  return DeclareEnum("Tweening.UpdateType", Module::Tweening);
}

/// Which new tweens play without being told to.
enum class AutoPlay { All, None, Sequences, SingleTweens };

constexpr TypeDecl DeclareType(AutoPlay) {
  return DeclareEnum("Tweening.AutoPlay", Module::Tweening);
}

enum class LogBehaviour { Warnings, ErrorsOnly, Verbose };

constexpr TypeDecl DeclareType(LogBehaviour) {
  return DeclareEnum("Tweening.LogBehaviour", Module::Tweening);
}

/// What becomes of a sequence when one of its tweens fails.
enum class NestedFailure { KeepSequence, KillSequence };

constexpr TypeDecl DeclareType(NestedFailure) {
  return DeclareEnum("Tweening.NestedFailure", Module::Tweening);
}

/// How a tween follows the activity of its linked scene object. It always dies with it.
enum class LinkBehaviour {
  None,
  PauseWhileInactive,
  RestartWhenActivated,
  KillWhenDeactivated,
  CompleteWhenDeactivated,
  RewindWhenDeactivated,
};

constexpr TypeDecl DeclareType(LinkBehaviour) {
  return DeclareEnum("Tweening.LinkBehaviour", Module::Tweening);
}

/// How a tween reads its end value when it starts.
enum class StartupMode {
  None,
  LookAt,   ///< The end value of a rotation is a point for its target transform to face.
  Offsets,  ///< The end values are offsets from the start, as those of a punch or a shake.
};

constexpr TypeDecl DeclareType(StartupMode) {
  return DeclareEnum("Tweening.StartupMode", Module::Tweening);
}

/// When a rewind tells `onRewind`.
enum class RewindCallbackMode {
  WhenMoved,      ///< Only if the playhead was not at the start already.
  OnEveryRewind,  ///< On every call to rewind a tween.
};

constexpr TypeDecl DeclareType(RewindCallbackMode) {
  return DeclareEnum("Tweening.Core.RewindCallbackMode", Module::Tweening);
}

/// Tells a plugin whether the value is merely being put back to the start.
enum class UpdateNotice { None, Rewind };

constexpr TypeDecl DeclareType(UpdateNotice) {
  return DeclareEnum("Tweening.UpdateNotice", Module::Tweening);
}

}  // namespace kr::tweening
