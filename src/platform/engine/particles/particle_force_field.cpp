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
}

}  // namespace kr
