/*
 * Works out how a force field changes the velocity of one particle over a time step. `Apply` takes
 * the position into the field's space, where `Depth` decides whether the field reaches it and
 * where on the curves it lies. Forces are then added in world space, and drag slows the result
 * last. Enabled fields are kept in a shared list that they join and leave with their enabled
 * state.
 */
#include "platform/engine/particles/particle_force_field.h"

#include <algorithm>
#include <cmath>

#include "base/members.h"
#include "platform/engine/math/math.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/scene/transform.h"

namespace kr {

void ParticleForceField::Reflect(MemberTable& members) {
  members.Field<&ParticleForceField::range>("range");
  members.Field<&ParticleForceField::pushX>("pushX");
  members.Field<&ParticleForceField::pushY>("pushY");
  members.Field<&ParticleForceField::pushZ>("pushZ");
  members.Field<&ParticleForceField::attraction>("attraction");
  members.Field<&ParticleForceField::drag>("drag");
  members.Field<&ParticleForceField::shape>("shape");
  members.Field<&ParticleForceField::startRange>("startRange");
  members.Field<&ParticleForceField::length>("length");
  members.Field<&ParticleForceField::gravity>("gravity");
  members.Field<&ParticleForceField::gravityFocus>("gravityFocus");
  members.Field<&ParticleForceField::rotationSpeed>("rotationSpeed");
  members.Field<&ParticleForceField::rotationAttraction>("rotationAttraction");
  members.Field<&ParticleForceField::rotationRandomness>("rotationRandomness");
  members.Field<&ParticleForceField::multiplyDragByParticleSize>("multiplyDragByParticleSize");
  members.Field<&ParticleForceField::multiplyDragByParticleVelocity>(
      "multiplyDragByParticleVelocity");
  members.Field<&ParticleForceField::vectorFieldSpeed>("vectorFieldSpeed");
  members.Field<&ParticleForceField::vectorFieldAttraction>("vectorFieldAttraction");
  members.Field<&ParticleForceField::vectorField>("vectorField");
}

void ParticleForceField::OnEnable() {
  EnabledList<ParticleForceField>::Add(this);
}

void ParticleForceField::OnDisable() {
  EnabledList<ParticleForceField>::Remove(this);
}

void ParticleForceField::DropReferences() {
  vectorField = nullptr;
  Super::DropReferences();
}

std::optional<float> ParticleForceField::Depth(Vector3 local) const {
  float distance = 0;
  switch (shape) {
    case ParticleForceShape::Hemisphere:
      if (local.y < 0) return std::nullopt;
      distance = local.magnitude();
      break;
    case ParticleForceShape::Cylinder:
      if (std::abs(local.y) > length / 2) return std::nullopt;
      distance = Vector2(local.x, local.z).magnitude();
      break;
    case ParticleForceShape::Box:
      // The largest coordinate makes `range` half the box's edge: (1, -3, 2) lies at distance 3.
      distance = std::max({std::abs(local.x), std::abs(local.y), std::abs(local.z)});
      break;
    default:
      distance = local.magnitude();
  }
  // Written as a negation so that a NaN distance also counts as outside.
  if (!(distance <= range) || distance < startRange) return std::nullopt;
  // With a range from 1 to 5, distance 3 gives 0.5. Equal ends would divide by zero, so they give
  // 0.
  return range > startRange ? (distance - startRange) / (range - startRange) : 0;
}

Vector3 ParticleForceField::PullTarget(Vector3 local) const {
  // A cylinder pulls towards its axis at the point's own height, so never along the axis.
  const Vector3 centre = shape == ParticleForceShape::Cylinder ? Vector3(0, local.y, 0) : Vector3();
  const Vector3 outwards = (local - centre).normalized();
  // With range 4 and focus 0.5 the target lies 2 from the centre, so a point nearer than that is
  // drawn outwards.
  return Vector3::Lerp(centre, centre + outwards * range, Math::Clamp01(gravityFocus));
}

Vector3 ParticleForceField::Apply(Vector3 position, Vector3 velocity, float size,
                                  float seconds) const {
  if (!isActiveAndEnabled()) return velocity;
  const Ref<Transform> frame = transform();
  const Vector3 local = frame->InverseTransformPoint(position);
  const std::optional<float> depth = Depth(local);
  if (!depth) return velocity;
  const float t = *depth;

  const Vector3 push =
      frame->TransformDirection({pushX.Evaluate(t), pushY.Evaluate(t), pushZ.Evaluate(t)});
  // Normalised after the conversion to world space, so neither the distance nor the field's scale
  // changes the strength that `gravity` gives.
  const Vector3 toTarget = frame->TransformVector(PullTarget(local) - local).normalized();
  const Vector3 axis = frame->TransformDirection(Vector3::up());
  const Vector3 round =
      Vector3::Cross(axis, position - frame->TransformPoint({0, local.y, 0})).normalized();
  velocity += (push + toTarget * gravity.Evaluate(t) + round * rotationSpeed.Evaluate(t)) * seconds;

  // Drag 0.5 over 0.1 seconds, for size 2 and speed 4 with both multipliers on, gives 0.4, so 60%
  // of the velocity remains. The speed is the one after the forces above.
  float slowing = drag.Evaluate(t) * seconds;
  if (multiplyDragByParticleSize) slowing *= std::abs(size);
  if (multiplyDragByParticleVelocity) slowing *= velocity.magnitude();
  // The floor at 0 makes strong drag stop a particle instead of reversing it; negative drag has no
  // effect.
  return slowing > 0 ? velocity * std::max(0.f, 1 - slowing) : velocity;
}

}  // namespace kr
