#include "framework/components/particles/particle_random_play.h"

#include "base/members.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/services/random.h"

namespace kr {

void ParticleRandomPlay::Reflect(MemberTable& members) {
  members.Field<&ParticleRandomPlay::ps>("ps");
  members.Field<&ParticleRandomPlay::maxDelay>("maxDelay");
  members.Method<&ParticleRandomPlay::Play>("Play");
}

void ParticleRandomPlay::OnEnable() {
  if (maxDelay > 0) {
    CallLater("Play", Random::Range(0.f, maxDelay));
  } else {
    Play();
  }
}

void ParticleRandomPlay::Play() {
  // A script can set the field only after adding the component has enabled it.
  if (ps) ps->Play();
}

}  // namespace kr
