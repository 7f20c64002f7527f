#pragma once

#include "platform/engine/particles/particle_values.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

enum class ParticleForceShape { Sphere, Hemisphere, Cylinder, Box };

constexpr TypeDecl DeclareType(ParticleForceShape) {
  return DeclareEnum("Engine.ParticleForceShape", Module::Engine, 3);
}

/// Describes forces on the particles within its range. Only kept: particles feel no force field.
class ParticleForceField : public Extends<ParticleForceField, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.ParticleForceField", Module::Engine);
  static void Reflect(MemberTable& members);

  float range = 1;
  MinMaxCurve pushX;
  MinMaxCurve pushY;
  MinMaxCurve pushZ;
  MinMaxCurve attraction;
  MinMaxCurve drag;
  ParticleForceShape shape = ParticleForceShape::Sphere;
  /// Where the range begins, inside the end that `range` gives.
  float startRange = 0;
  float length = 0;
  MinMaxCurve gravity;
  /// How far, from 0 to 1, the pull aims at the shape's surface rather than its centre.
  float gravityFocus = 0;
  MinMaxCurve rotationSpeed;
  MinMaxCurve rotationAttraction;
  Vector2 rotationRandomness;
  bool multiplyDragByParticleSize = true;
  bool multiplyDragByParticleVelocity = true;
  MinMaxCurve vectorFieldSpeed = 1.0f;
  MinMaxCurve vectorFieldAttraction;
};

}  // namespace kr
