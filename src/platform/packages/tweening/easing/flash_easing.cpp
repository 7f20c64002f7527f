/*
 * Makes a value swing between 0 and 1 several times within one duration, weakened over time by a
 * fade. The four entry points differ in the shape given to each swing and share the rest.
 */
#include "platform/packages/tweening/easing/flash_easing.h"

#include <cmath>

#include "platform/engine/math/math.h"
#include "platform/packages/tweening/easing/ease_manager.h"

namespace kr::tweening {

namespace {

float Flash(Ease shape, float t, float swings, float fade) {
  // At least one swing is made. With 3 swings, t = 0.5 is 1.5 ways along, which folds back to 0.5.
  const float swing = Math::PingPong(t * std::fmax(1.f, Math::Round(swings)), 1);
  fade = Math::Clamp(fade, -1.f, 1.f);
  // A fade of 0.5 leaves a strength of 0.75 at t = 0.5; a fade of -1 starts at 0 and reaches full
  // strength at the end.
  const float strength = fade > 0 ? 1 - fade * t : 1 + fade * (1 - t);
  return EaseManager::Shape(shape, swing, 0, 0) * strength;
}

}  // namespace

float FlashEasing::Linear(float time, float duration, float swings, float fade) {
  return Flash(Ease::Linear, FractionOf(time, duration), swings, fade);
}

float FlashEasing::In(float time, float duration, float swings, float fade) {
  return Flash(Ease::QuadIn, FractionOf(time, duration), swings, fade);
}

float FlashEasing::Out(float time, float duration, float swings, float fade) {
  return Flash(Ease::QuadOut, FractionOf(time, duration), swings, fade);
}

float FlashEasing::InOut(float time, float duration, float swings, float fade) {
  return Flash(Ease::QuadInOut, FractionOf(time, duration), swings, fade);
}

}  // namespace kr::tweening
