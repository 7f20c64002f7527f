#pragma once

#include "platform/engine/particles/particle_kept_settings.h"

namespace kr::particles {

/// The velocity that the noise module gives a particle at `position`, in the particles' space:
/// a smooth field, read `scroll` further along its diagonal, with finer octaves added on, from -1
/// to 1 on each axis before the strengths scale it. `age` and `between` read the module's curves
/// for the particle.
Vector3 NoiseVelocity(const Noise& noise, Vector3 position, float age, float between, float scroll);

}  // namespace kr::particles
