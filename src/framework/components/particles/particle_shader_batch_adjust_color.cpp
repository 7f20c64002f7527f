/*
 * Leads the renderers through three stages: Awake hides them, Start shows them with a copy of
 * `sharedMaterial`, and Update writes the fields into that copy, which changes them all at once.
 * The copy belongs to this component, which destroys it in OnDestroy.
 */
#include "framework/components/particles/particle_shader_batch_adjust_color.h"

#include <utility>

#include "base/members.h"
#include "framework/components/live_items.h"
#include "framework/components/particles/particle_tint.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/materials/material.h"

namespace kr {

void ParticleShaderBatchAdjustColor::Reflect(MemberTable& members) {
  members.Field<&ParticleShaderBatchAdjustColor::color>("color");
  members.Field<&ParticleShaderBatchAdjustColor::colorStrength>("colorStrength");
  members.Field<&ParticleShaderBatchAdjustColor::updateColorOnce>("updateColorOnce");
  members.Field<&ParticleShaderBatchAdjustColor::renderers>("renderers");
  members.Field<&ParticleShaderBatchAdjustColor::sharedMaterial>("sharedMaterial");
}

void ParticleShaderBatchAdjustColor::Awake() {
  ShowRenderersWith(nullptr);
}

void ParticleShaderBatchAdjustColor::Start() {
  if (!sharedMaterial) return;
  // Tinting a copy leaves `sharedMaterial` itself, and whatever else uses it, unchanged.
  cloneMaterial_ = New<Material>(sharedMaterial);
  // Replaces any colour set before Start. To tint the group, set `color` afterwards.
  color = sharedMaterial->GetColor(kParticleTintColor);
  // A material without the property leaves the authored strength in place.
  if (sharedMaterial->HasProperty(kParticleColorStrength))
    colorStrength = sharedMaterial->GetFloat(kParticleColorStrength);
  ShowRenderersWith(cloneMaterial_);
}

void ParticleShaderBatchAdjustColor::Update() {
  if (!sharedMaterial) return;
  if (cloneMaterial_) {
    cloneMaterial_->SetColor(kParticleTintColor, color);
    cloneMaterial_->SetFloat(kParticleColorStrength, colorStrength);
  }
  // Ends the updates after the first write; later changes to the fields then have no effect until
  // the component is enabled again.
  if (updateColorOnce) setEnabled(false);
}

void ParticleShaderBatchAdjustColor::OnDestroy() {
  if (!cloneMaterial_) return;
  // The renderers let go of the copy before it is destroyed, so none is left pointing to a dead
  // material.
  for (const Ref<Renderer>& renderer : LiveItems(renderers)) renderer->setSharedMaterial(nullptr);
  Destroy(std::exchange(cloneMaterial_, nullptr));
}

void ParticleShaderBatchAdjustColor::ShowRenderersWith(const Ref<Material>& material) const {
  for (const Ref<Renderer>& renderer : LiveItems(renderers)) {
    renderer->setSharedMaterial(material);
    // Material and visibility change together, so a renderer is never shown here without a
    // material.
    renderer->setEnabled(material != nullptr);
  }
}

}  // namespace kr
