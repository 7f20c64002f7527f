#pragma once

#include "platform/engine/particles/particle_values.h"
#include "platform/engine/rendering/textures/texture_3d.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

enum class ParticleForceShape { Sphere, Hemisphere, Cylinder, Box };

constexpr TypeDecl DeclareType(ParticleForceShape) {
  return DeclareEnum("Engine.ParticleForceShape", Module::Engine, 3);
}

/// Pushes, pulls, swirls and slows the particles within its shape, between `startRange` and
/// `range` from its centre (or its axis, for a cylinder), in its object's space. Particle systems
/// whose external forces take the field feel it. The curves run from 0 at the start of the range
/// to 1 at its end.
class ParticleForceField : public Extends<ParticleForceField, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.ParticleForceField", Module::Engine);
  static void Reflect(MemberTable& members);

  /// The velocity, in the world, of a particle there of that size after `seconds` in the field.
  Vector3 Apply(Vector3 position, Vector3 velocity, float size, float seconds) const;

  void OnEnable() override;
  void OnDisable() override;

  /// Where the range ends.
  float range = 1;
  /// Along the field's own axes.
  MinMaxCurve pushX;
  MinMaxCurve pushY;
  MinMaxCurve pushZ;
  /// Only kept, as is everything of the vector field: no volume texture steers particles.
  MinMaxCurve attraction;
  MinMaxCurve drag;
  ParticleForceShape shape = ParticleForceShape::Sphere;
  /// Where the range begins, inside the end that `range` gives.
  float startRange = 0;
  /// How long a cylinder is, along the field's y axis.
  float length = 0;
  /// Towards the centre, or the axis; a negative pull pushes away.
  MinMaxCurve gravity;
  /// How far, from 0 to 1, the pull aims at the shape's surface rather than its centre.
  float gravityFocus = 0;
  /// Round the field's y axis, as the left hand turns.
  MinMaxCurve rotationSpeed;
  MinMaxCurve rotationAttraction;  ///< Only kept, as is the randomness.
  Vector2 rotationRandomness;
  bool multiplyDragByParticleSize = true;
  bool multiplyDragByParticleVelocity = true;
  Ref<Texture3D> vectorField;
  MinMaxCurve vectorFieldSpeed = 1.0f;
  MinMaxCurve vectorFieldAttraction;

 protected:
  void DropReferences() override;

 private:
  /// How far into the range a point of the field's space lies, from 0 to 1; empty outside it.
  std::optional<float> Depth(Vector3 local) const;
  /// Where in the field's space the gravity pulls a point towards.
  Vector3 PullTarget(Vector3 local) const;
};

}  // namespace kr
