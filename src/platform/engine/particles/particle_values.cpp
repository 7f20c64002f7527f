/*
 * Settles what a particle setting comes to at a moment: `mode` picks which stored bounds count,
 * `time` reads the curves or gradients, and `between` blends from the lower bound to the upper.
 * The constructors set the mode together with the fields it reads, and leave the others at their
 * defaults. The Reflect functions tie the fields to the names they are registered under.
 */
#include "platform/engine/particles/particle_values.h"

#include "base/exception.h"
#include "base/members.h"

namespace kr {
namespace {

using enum ParticleValueMode;

}  // namespace

void MinMaxCurve::Reflect(MemberTable& members) {
  members.Field<&MinMaxCurve::mode>("mode");
  members.Field<&MinMaxCurve::constantMin>("constantMin");
  members.Field<&MinMaxCurve::constantMax>("constantMax");
  members.Field<&MinMaxCurve::multiplier>("multiplier");
  members.Field<&MinMaxCurve::curveMin>("curveMin");
  members.Field<&MinMaxCurve::curveMax>("curveMax");
}

MinMaxCurve::MinMaxCurve(float min, float max)
    : mode(BetweenConstants), constantMin(min), constantMax(max) {}

// A single curve goes into `curveMax`, since a value without a range counts as its upper bound;
// Evaluate does not read `curveMin` in this mode.
MinMaxCurve::MinMaxCurve(float scale, const Ref<AnimationCurve>& curve)
    : mode(Curve), multiplier(scale), curveMax(curve) {}

MinMaxCurve::MinMaxCurve(float scale, const Ref<AnimationCurve>& min,
                         const Ref<AnimationCurve>& max)
    : mode(BetweenCurves), multiplier(scale), curveMin(min), curveMax(max) {}

// A missing curve counts as 0. With a multiplier of 2, curves that give 0.5 and 1 at `time`, and
// `between` at 0.25, the bounds are 1 and 2 and the result is 1.25.
float MinMaxCurve::Evaluate(float time, float between) const {
  const auto at = [&](const Ref<AnimationCurve>& curve) {
    return curve ? multiplier * curve->Evaluate(time) : 0;
  };
  if (mode == Curve) return at(curveMax);
  if (mode == BetweenCurves) return Math::Lerp(at(curveMin), at(curveMax), between);
  return mode == BetweenConstants ? Math::Lerp(constantMin, constantMax, between) : constantMax;
}

float MinMaxCurve::scale() const {
  return mode == Curve || mode == BetweenCurves ? multiplier : constantMax;
}

// Between two constants this moves the upper one alone: a range of 1 to 2 set to 4 becomes 1 to 4.
void MinMaxCurve::setScale(float scale) {
  (mode == Curve || mode == BetweenCurves ? multiplier : constantMax) = scale;
}

void MinMaxGradient::Reflect(MemberTable& members) {
  members.Field<&MinMaxGradient::mode>("mode");
  members.Field<&MinMaxGradient::colorMin>("colorMin");
  members.Field<&MinMaxGradient::colorMax>("colorMax");
  members.Field<&MinMaxGradient::gradientMin>("gradientMin");
  members.Field<&MinMaxGradient::gradientMax>("gradientMax");
}

MinMaxGradient::MinMaxGradient(Color min, Color max)
    : mode(BetweenConstants), colorMin(min), colorMax(max) {}

MinMaxGradient::MinMaxGradient(const Ref<Gradient>& gradient)
    : mode(Curve), gradientMax(gradient) {}

MinMaxGradient::MinMaxGradient(const Ref<Gradient>& min, const Ref<Gradient>& max)
    : mode(BetweenCurves), gradientMin(min), gradientMax(max) {}

// A missing gradient counts as opaque white, which leaves a colour multiplied by it unchanged.
Color MinMaxGradient::Evaluate(float time, float between) const {
  const auto at = [&](const Ref<Gradient>& gradient) {
    return gradient ? gradient->Evaluate(time) : Color{1, 1, 1, 1};
  };
  if (mode == Curve) return at(gradientMax);
  if (mode == BetweenCurves) return Color::Lerp(at(gradientMin), at(gradientMax), between);
  return mode == BetweenConstants ? Color::Lerp(colorMin, colorMax, between) : colorMax;
}

void Burst::Reflect(MemberTable& members) {
  members.Field<&Burst::time>("time");
  members.Field<&Burst::count>("count");
  members.Field<&Burst::repeatCount>("repeatCount");
  members.Field<&Burst::repeatInterval>("repeatInterval");
  members.Field<&Burst::probability>("probability");
}

void Particle::SetMeshIndex(int index) {
  if (index < 0) throw ArgumentOutOfRangeException("A mesh index is not negative.");
  // Stored one higher because 0 leaves the choice to the seed: index 0 is kept as 1, and meshKey()
  // takes the one off again.
  meshChoice = static_cast<uint32_t>(index) + 1;
}

// Every field copied here becomes set, even if it is zero, so it takes the place of the system's
// own setting. `applyShapeToPosition` stays as it was.
void EmitParameters::SetParticle(const Particle& particle) {
  position = particle.position;
  velocity = particle.velocity;
  rotation = particle.rotation;
  startSize = particle.startSize;
  startColor = particle.startColor;
  startLifetime = particle.startLifetime;
  angularVelocity = particle.angularVelocity;
  startSizeYZ = particle.startSizeYZ;
  rotationXY = particle.rotationXY;
  angularVelocityXY = particle.angularVelocityXY;
  axisOfRotation = particle.axisOfRotation;
  randomSeed = particle.randomSeed;
}

}  // namespace kr
