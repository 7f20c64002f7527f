/*
 * Writes a time offset to the material of the object's renderer on Start and nowhere else, so
 * later changes to the fields do not reach it; without a renderer or a material it does nothing.
 */
#include "rendering/water/water_wind_wave.h"

#include "base/members.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/services/random.h"

namespace kr {

void WaterWindWave::Reflect(MemberTable& members) {
  members.Field<&WaterWindWave::timeOffset>("timeOffset");
  members.Field<&WaterWindWave::enableRandomTimeOffset>("enableRandomTimeOffset");
}

void WaterWindWave::Start() {
  const Ref<Renderer> renderer = GetComponent<Renderer>();
  if (const Ref<Material> material = renderer ? renderer->material() : nullptr) {
    material->SetFloat("_WindWaveTimeOffset",
                       enableRandomTimeOffset ? Random::value() : timeOffset);
  }
}

}  // namespace kr
