#pragma once

#include "base/type_of.h"
#include "platform/engine/rendering/materials/shader_properties.h"

namespace kr {

/// Properties that one renderer or one draw lays over its material's. Whoever is given a block
/// copies it, so one block can serve many in turn.
class MaterialPropertyBlock : public Extends<MaterialPropertyBlock>, public PropertySheet {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.MaterialPropertyBlock", Module::Engine);

  /// Null for null and for an empty block.
  static Ref<MaterialPropertyBlock> CopyOf(const Ref<MaterialPropertyBlock>& block) {
    return block && !block->isEmpty() ? New<MaterialPropertyBlock>(*block) : nullptr;
  }
};

}  // namespace kr
