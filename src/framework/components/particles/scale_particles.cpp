/*
 * Scales an effect's object and its particle systems together. Awake notes each child system's
 * start size and its renderer's length and velocity scales; Start then sets the object's own scale
 * and writes those values back times one factor. Start works from the notes, so it needs Awake to
 * have run first.
 */
#include "framework/components/particles/scale_particles.h"

#include <utility>

#include "base/members.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/particles/particle_renderer.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

void ScaleParticles::Reflect(MemberTable& members) {
  members.Field<&ScaleParticles::scaleSize>("ScaleSize");
}

void ScaleParticles::Awake() {
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
    InitialSizes sizes = {system, system->GetComponent<ParticleRenderer>(),
                          system->main.startSize.scale()};
    if (sizes.renderer) {
      sizes.lengthScale = sizes.renderer->lengthScale;
      sizes.velocityScale = sizes.renderer->velocityScale;
    }
    initialSizes_.push_back(sizes);
  }
}

void ScaleParticles::Start() {
  transform()->setLocalScale(Vector3::one() * scaleSize);
  // Effects are authored for the length of the scale, which is √3 times the size.
  const float factor = transform()->localScale().magnitude();
  // Taking the list out leaves it empty, so a second run would not scale the particles again. With
  // a scaleSize of 2 the factor is about 3.46, and a start size of 0.5 becomes about 1.73.
  for (const InitialSizes& sizes : std::exchange(initialSizes_, {})) {
    sizes.system->main.startSize.setScale(sizes.startSize * factor);
    if (!sizes.renderer) continue;
    sizes.renderer->lengthScale = sizes.lengthScale * factor;
    sizes.renderer->velocityScale = sizes.velocityScale * factor;
  }
}

}  // namespace kr
