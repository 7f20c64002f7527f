#include "platform/engine/particles/particle_force_field.h"

#include "base/members.h"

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
}

}  // namespace kr
