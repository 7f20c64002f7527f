#pragma once

#include "platform/engine/particles/particle_values.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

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
};

}  // namespace kr
