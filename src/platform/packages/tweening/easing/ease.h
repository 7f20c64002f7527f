#pragma once

#include "base/type_decl.h"

namespace kr::tweening {

/// The pace of a tween. A number without a name is linear.
enum class Ease {
  Linear,
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  QuartIn,
  QuartOut,
  QuartInOut,
  QuintIn,
  QuintOut,
  QuintInOut,
  SineIn,
  SineOut,
  SineInOut,
  ExpoIn,
  ExpoOut,
  ExpoInOut,
  CircIn,
  CircOut,
  CircInOut,
  ElasticIn,
  ElasticOut,
  ElasticInOut,
  BackIn,
  BackOut,
  BackInOut,
  BounceIn,
  BounceOut,
  BounceInOut,
  Flash,
  FlashIn,
  FlashOut,
  FlashInOut,
  Custom,  ///< The tween's own ease function.
};

constexpr TypeDecl DeclareType(Ease) {
  return DeclareEnum("Tweening.Ease", Module::Tweening);
}

/// Makes the back eases overshoot by a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// How much of `duration` is over; all of it if there is none.
constexpr float FractionOf(float time, float duration) {
  return duration > 0 ? time / duration : 1;
}

}  // namespace kr::tweening
