#include "platform/engine/services/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "base/service.h"

namespace kr {
namespace {

struct Generator {
  Random::State state = {std::random_device()()};
};

// A counter pushed through a mixing function: one word of state, and good enough for games.
uint32_t NextBits() {
  uint64_t bits = Service<Generator>().state.counter += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}

Vector2 OnCircle(float radius) {
  const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

/// Hue, saturation and value from 0 to 1.
Color FromHsv(float hue, float saturation, float value, float alpha) {
  const float sector = hue * 6 >= 6 ? 0 : hue * 6;
  const float fraction = sector - std::floor(sector);
  const float low = value * (1 - saturation);
  const float falling = value * (1 - saturation * fraction);
  const float rising = value * (1 - saturation * (1 - fraction));
  switch (static_cast<int>(sector)) {
    case 0:
      return {value, rising, low, alpha};
    case 1:
      return {falling, value, low, alpha};
    case 2:
      return {low, value, rising, alpha};
    case 3:
      return {low, falling, value, alpha};
    case 4:
      return {rising, low, value, alpha};
    default:
      return {value, low, falling, alpha};
  }
}

/// Not a number counts as 0.
float Unit(float bound) {
  return bound >= 0 ? std::min(bound, 1.0f) : 0;
}

float Between(float low, float high) {
  return Random::Range(Unit(low), Unit(high));
}

}  // namespace

Color Random::ColorHsv(float hueMin, float hueMax, float saturationMin, float saturationMax,
                       float valueMin, float valueMax, float alphaMin, float alphaMax) {
  const float hue = Between(hueMin, hueMax);
  const float saturation = Between(saturationMin, saturationMax);
  const float value = Between(valueMin, valueMax);
  return FromHsv(hue, saturation, value, Between(alphaMin, alphaMax));
}

void Random::Seed(int seed) {
  setState({static_cast<uint64_t>(seed)});
}

Random::State Random::state() {
  return Service<Generator>().state;
}

void Random::setState(State state) {
  Service<Generator>().state = state;
}

float Random::value() {
  return static_cast<float>(NextBits() / static_cast<double>(UINT32_MAX));
}

float Random::Range(float min, float max) {
  return min + (max - min) * value();
}

int Random::Range(int min, int max) {
  const int64_t span = int64_t{max} - min;
  const auto step = static_cast<int64_t>(NextBits() * static_cast<uint64_t>(std::abs(span)) >> 32);
  return static_cast<int>(span < 0 ? min - step : min + step);
}

Vector2 Random::insideUnitCircle() {
  return OnCircle(std::sqrt(value()));
}

Vector3 Random::insideUnitSphere() {
  const float radius = std::cbrt(value());
  return onUnitSphere() * radius;
}

Quaternion Random::rotationUniform() {
  // Three evenly drawn numbers give an evenly drawn unit quaternion.
  const float u = value();
  const float angle1 = Range(0.0f, 2 * std::numbers::pi_v<float>);
  const float angle2 = Range(0.0f, 2 * std::numbers::pi_v<float>);
  const float low = std::sqrt(1 - u);
  const float high = std::sqrt(u);
  return {low * std::sin(angle1), low * std::cos(angle1), high * std::sin(angle2),
          high * std::cos(angle2)};
}

Vector3 Random::onUnitSphere() {
  const float z = Range(-1.0f, 1.0f);
  const Vector2 around = OnCircle(std::sqrt(1 - z * z));
  return {around.x, around.y, z};
}

}  // namespace kr
