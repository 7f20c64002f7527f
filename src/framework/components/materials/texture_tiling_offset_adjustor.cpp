/*
 * Writes one authored vector into the property block of the renderer, so the shared material stays
 * as it is. The object must have a renderer, and later changes to the fields have no effect.
 */
#include "framework/components/materials/texture_tiling_offset_adjustor.h"

#include "base/members.h"
#include "framework/components/materials/property_blocks.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/materials/material_property_block.h"

namespace kr {

void TextureTilingOffsetAdjustor::Reflect(MemberTable& members) {
  members.Field<&TextureTilingOffsetAdjustor::tilingOffset>("tilingOffset");
  members.Field<&TextureTilingOffsetAdjustor::tilingOffsetName>("TilingOffsetName");
}

void TextureTilingOffsetAdjustor::Start() {
  EditPropertyBlock(*GetComponent<Renderer>(), [&](MaterialPropertyBlock& block) {
    block.SetVector(tilingOffsetName, tilingOffset);
  });
}

}  // namespace kr
