/*
 * Reads a renderer's property block into the scratch block, lets the caller edit it and writes it
 * back whole, since setting a block replaces the one before.
 */
#include "framework/components/materials/property_blocks.h"

#include "base/service.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/materials/material_property_block.h"

namespace kr {
namespace {

struct Scratch {
  Ref<MaterialPropertyBlock> block = New<MaterialPropertyBlock>();
};

}  // namespace

void EditPropertyBlock(Renderer& renderer, FunctionRef<void(MaterialPropertyBlock&)> edit) {
  const Ref<MaterialPropertyBlock>& block = Service<Scratch>().block;
  renderer.GetPropertyBlock(block);
  edit(*block);
  renderer.SetPropertyBlock(block);
}

}  // namespace kr
