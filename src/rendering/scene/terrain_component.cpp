/*
 * Links an editable step count to a material property, reading it once and then writing it each
 * frame.
 */
#include "rendering/scene/terrain_component.h"

#include "base/members.h"

namespace kr {

void TerrainComponent::Reflect(MemberTable& members) {
  members.Field<&TerrainComponent::step>("step");
}

void TerrainComponent::Update() {
  static const PropertyId kStepCount = "_RayMarchingStepCount";
  const bool isFirstTime = !renderer_;
  if (isFirstTime) renderer_ = GetComponent<Renderer>();
  const Ref<Material> material = renderer_ ? renderer_->sharedMaterial() : nullptr;
  if (!material) return;
  // Reading comes before the write below; otherwise the default of 5 would replace the material's
  // own count.
  if (isFirstTime) step = material->GetInt(kStepCount);
  material->SetInt(kStepCount, step);
}

}  // namespace kr
