#include "platform/packages/tweening/easing/bounce_easing.h"

#include "platform/packages/tweening/easing/ease.h"

namespace kr::tweening {

float BounceEasing::In(float time, float duration, float, float) {
  return 1 - Out(1 - FractionOf(time, duration), 1);
}

float BounceEasing::Out(float time, float duration, float, float) {
  // In units of the first fall's time, three bounces follow, each half as long as the one before.
  float t = FractionOf(time, duration) * 2.75f;
  if (t < 1) return t * t;
  t -= 1;
  float length = 1;
  for (; t > length && length > 0.25f; length /= 2) t -= length;
  return 1 - t * (length - t);
}

float BounceEasing::InOut(float time, float duration, float, float) {
  const float t = FractionOf(time, duration);
  return t < 0.5f ? In(t, 0.5f) / 2 : (1 + Out(t - 0.5f, 0.5f)) / 2;
}

}  // namespace kr::tweening
