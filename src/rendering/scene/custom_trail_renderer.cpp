/*
 * Each frame compares the object's position with the last one, works out the dissolve offset from
 * that, and writes it to the trail's property block when it has changed.
 */
#include "rendering/scene/custom_trail_renderer.h"

#include <cmath>

#include "base/members.h"
#include "platform/engine/rendering/materials/material_property_block.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/time.h"

namespace kr {

void CustomTrailRenderer::Reflect(MemberTable& members) {
  members.Field<&CustomTrailRenderer::trailRenderer>("trailRenderer");
}

void CustomTrailRenderer::Update() {
  if (!trailRenderer) trailRenderer = GetComponent<TrailRenderer>();
  if (!trailRenderer) return;

  const Vector3 position = transform()->position();
  // The exchange stores the new position while giving back the old one. The limit is on the
  // squared distance, so a step must exceed 0.01 units to count as moving.
  const bool moved = (position - std::exchange(positionOld_, position)).sqrMagnitude() > 0.0001f;
  dissolveOffset_ =
      moved ? 1 : Math::Clamp01(dissolveOffset_ - Time::deltaTime() / trailRenderer->time);
  if (std::abs(dissolveOffset_ - dissolveOffsetLast_) > 0.00001f) WriteOffset();
  dissolveOffsetLast_ = dissolveOffset_;
}

void CustomTrailRenderer::WriteOffset() const {
  const auto block = New<MaterialPropertyBlock>();
  // Reading the block first keeps the other properties already set on the renderer.
  trailRenderer->GetPropertyBlock(block);
  block->SetFloat("_DissolveOffset", dissolveOffset_);
  trailRenderer->SetPropertyBlock(block);
}

}  // namespace kr
