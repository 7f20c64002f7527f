/*
 * Moves a texture offset a little in each update and writes it with the tiling into the renderer's
 * property block. The tiling is read once in `Start`, so only later changes to the speeds take
 * effect.
 */
#include "framework/components/materials/uv_animation.h"

#include <cmath>

#include "base/members.h"
#include "framework/components/materials/effect_time.h"
#include "framework/components/materials/property_blocks.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/materials/material_property_block.h"
#include "platform/engine/rendering/materials/property_id.h"

namespace kr {
namespace {

float Scrolled(float offset, float speed) {
  offset += speed * EffectDeltaTime();
  // Keeps only the fraction, so the offset does not grow and lose precision: 0.75 plus 0.5 gives
  // 0.25. The sign stays, so -1.25 becomes -0.25.
  return offset - std::trunc(offset);
}

}  // namespace

void UVAnimation::Reflect(MemberTable& members) {
  members.Field<&UVAnimation::x1speed>("x1speed");
  members.Field<&UVAnimation::y1speed>("y1speed");
  members.Field<&UVAnimation::tilingX>("tilingX");
  members.Field<&UVAnimation::tilingY>("tilingY");
}

void UVAnimation::Start() {
  tilingAndOffset_ = {tilingX, tilingY, 0, 0};
  renderer_ = GetComponent<Renderer>();
}

void UVAnimation::Update() {
  static const PropertyId kMainTiling = "_MainTex_ST";
  if (!renderer_) return;
  tilingAndOffset_.z = Scrolled(tilingAndOffset_.z, x1speed);
  tilingAndOffset_.w = Scrolled(tilingAndOffset_.w, y1speed);
  EditPropertyBlock(*renderer_, [&](MaterialPropertyBlock& block) {
    block.SetVector(kMainTiling, tilingAndOffset_);
  });
}

}  // namespace kr
