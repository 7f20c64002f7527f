#include "platform/engine/particles/particle_noise.h"

#include <algorithm>
#include <cmath>

namespace kr::particles {
namespace {

/// More octaves are finer than anything a particle could show.
constexpr int kMostOctaves = 8;

/// Each axis reads the field somewhere else, so that the three do not move in step.
constexpr Vector3 kAxisOffsets[] = {{0, 0, 0}, {31.4f, 17.3f, 5.9f}, {-11.1f, 43.7f, 27.2f}};

Vector3 Field(Vector3 point) {
  Vector3 value;
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 at = point + kAxisOffsets[axis];
    value[axis] = 2 * Math::PerlinNoise3D(at.x, at.y, at.z) - 1;
  }
  return value;
}

/// The sum of the octaves, each at `octaveScale` times the frequency of the one before and
/// `octaveMultiplier` times its strength.
Vector3 Octaves(const Noise& noise, Vector3 point) {
  Vector3 sum;
  float frequency = 1;
  float strength = 1;
  for (int octave = 0; octave < std::clamp(noise.octaveCount, 1, kMostOctaves); ++octave) {
    sum += Field(point * frequency) * strength;
    frequency *= noise.octaveScale;
    strength *= noise.octaveMultiplier;
  }
  return sum;
}

/// Runs each axis's value from -1 to 1 through its curve, which reads it from 0 to 1.
Vector3 Remapped(const Noise& noise, Vector3 value, float between) {
  const auto through = [&](const MinMaxCurve& curve, float v) {
    return curve.Evaluate(std::clamp((v + 1) / 2, 0.0f, 1.0f), between);
  };
  const bool apart = noise.separateAxes;
  return {through(noise.remap, value.x), through(apart ? noise.remapY : noise.remap, value.y),
          through(apart ? noise.remapZ : noise.remap, value.z)};
}

}  // namespace

Vector3 NoiseVelocity(const Noise& noise, Vector3 position, float age, float between,
                      float scroll) {
  const Vector3 point = position * noise.frequency + Vector3::one() * scroll;
  // A field read at a point that is not one moves nothing.
  if (!std::isfinite(point.x + point.y + point.z)) return {};
  Vector3 value = Octaves(noise, point);
  if (noise.remapEnabled) value = Remapped(noise, value, between);
  const float strength = noise.strength.Evaluate(age, between);
  const Vector3 strengths = noise.separateAxes
                                ? Vector3(strength, noise.strengthY.Evaluate(age, between),
                                          noise.strengthZ.Evaluate(age, between))
                                : Vector3::one() * strength;
  const Vector3 velocity =
      Vector3::Scale(value, strengths) * noise.positionAmount.Evaluate(age, between);
  const bool finite = std::isfinite(velocity.x + velocity.y + velocity.z);
  return finite ? velocity : Vector3();
}

}  // namespace kr::particles
