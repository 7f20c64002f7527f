/*
 * Scalar helpers for easing, wrapping, rounding, colour curves and noise, which keep no state
 * between calls. Many lean on `Clamp`, which also turns not-a-number into the lower bound.
 */
#include "platform/engine/math/math.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/gtc/noise.hpp>

#include "base/arithmetic.h"

namespace kr {

float Math::SmoothStep(float a, float b, float t) {
  t = Clamp01(t);
  return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}

float Math::MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// Uses the exact solution of the spring for the step. The caller keeps `velocity` from one call to
// the next.
float Math::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                       float maxSpeed, float deltaTime) {
  smoothTime = std::max(1e-4f, smoothTime);
  const float stiffness = 2 / smoothTime;
  // Limiting the offset makes the spring chase a nearer point when the target is far, which holds
  // the speed down.
  const float reach = maxSpeed * smoothTime;
  const float offset = Clamp(current - target, -reach, reach);
  const float push = (velocity + stiffness * offset) * deltaTime;
  const float decay = std::exp(-stiffness * deltaTime);
  const float next = current - offset + (offset + push) * decay;
  velocity = (velocity - stiffness * push) * decay;

  // Rising, the step has overshot if it lands above the target; falling, if it lands at or below
  // it.
  const bool overshot = (target > current) == (next > target);
  if (!overshot) return next;
  velocity = 0;
  return target;
}

// Rounding down wraps negatives upwards: -1 with length 3 gives 2. The clamp absorbs rounding
// errors and makes a length of 0 give 0.
float Math::Repeat(float value, float length) {
  return Clamp(value - std::floor(value / length) * length, 0.f, length);
}

// With length 3, a value of 4 has passed the top by 1 and gives 2.
float Math::PingPong(float value, float length) {
  return length - std::abs(Repeat(value, 2 * length) - length);
}

float Math::DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float Math::Round(float value) {
  return std::nearbyint(value);
}

int Math::RoundToInt(float value) {
  return ToInt(Round(value));
}

int Math::FloorToInt(float value) {
  return ToInt(std::floor(value));
}

int Math::CeilToInt(float value) {
  return ToInt(std::ceil(value));
}

// The first test is needed for equal infinities, whose difference is not a number.
bool Math::Approximately(float a, float b) {
  const float allowed = 1e-6f * std::max(std::abs(a), std::abs(b));
  return a == b || std::abs(a - b) < std::max(allowed, std::numeric_limits<float>::min());
}

bool Math::IsPowerOfTwo(int value) {
  return value > 0 && std::has_single_bit(static_cast<unsigned>(value));
}

// 5 gives 8, and 8 stays 8. The cap is the largest power of two that an `int` holds, so larger
// values give that.
int Math::NextPowerOfTwo(int value) {
  if (value <= 0) return 0;
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::min(value, 1 << 30))));
}

// The straight part near 0 also takes negative values, so `pow` never gets a negative base.
float Math::GammaToLinear(float value) {
  return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Math::LinearToGamma(float value) {
  return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

float Math::PerlinNoise(float x, float y) {
  return Clamp01(0.5f + 0.5f * glm::perlin(glm::vec2(x, y)));
}

float Math::PerlinNoise3D(float x, float y, float z) {
  return Clamp01(0.5f + 0.5f * glm::perlin(glm::vec3(x, y, z)));
}

}  // namespace kr
