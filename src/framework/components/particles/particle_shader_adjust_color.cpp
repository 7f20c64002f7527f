/*
 * Finds the renderer once in Start and then writes the colour and the strength into its property
 * block from Update, so changes to the fields show in the next frame.
 */
#include "framework/components/particles/particle_shader_adjust_color.h"

#include "base/members.h"
#include "framework/components/materials/property_blocks.h"
#include "framework/components/particles/particle_tint.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/materials/material_property_block.h"

namespace kr {

void ParticleShaderAdjustColor::Reflect(MemberTable& members) {
  members.Field<&ParticleShaderAdjustColor::color>("color");
  members.Field<&ParticleShaderAdjustColor::colorStrength>("colorStrength");
  members.Field<&ParticleShaderAdjustColor::updateColorOnce>("updateColorOnce");
}

void ParticleShaderAdjustColor::Start() {
  renderer_ = GetComponent<Renderer>();
}

void ParticleShaderAdjustColor::Update() {
  if (renderer_) {
    // A property block overrides values for this renderer only, so others that share its material
    // keep their look.
    EditPropertyBlock(*renderer_, [&](MaterialPropertyBlock& block) {
      block.SetColor(kParticleTintColor, color);
      block.SetFloat(kParticleColorStrength, colorStrength);
    });
  }
  // The first Update has done its work by now. Enabling the component again applies the fields
  // once more.
  if (updateColorOnce) setEnabled(false);
}

}  // namespace kr
