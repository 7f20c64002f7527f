#pragma once

#include "platform/engine/rendering/materials/property_id.h"

namespace kr {

// The properties by which particle shaders are tinted.
inline const PropertyId kParticleTintColor = "_TintColor";
inline const PropertyId kParticleColorStrength = "_ColorStrength";

}  // namespace kr
