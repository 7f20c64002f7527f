/*
 * Registers the two fields by name; the component itself neither plays nor stops the particle
 * system.
 */
#include "framework/components/particles/particle_controller.h"

#include "base/members.h"
#include "platform/engine/particles/particle_system.h"

namespace kr {

void ParticleController::Reflect(MemberTable& members) {
  members.Field<&ParticleController::particle>("particle");
  members.Field<&ParticleController::duration>("duration");
}

}  // namespace kr
