#pragma once

#include "platform/packages/text_mesh/layout/text_info.h"
#include "platform/packages/text_mesh/layout/text_layout.h"

namespace kr::text_mesh {

/// Replaces what `info` holds by an arranged text and its quads. `material` draws the glyphs of the
/// label's own font and the lines and marks; the meshes that `info` has are used again.
void FillTextInfo(const TextLayout& layout, const Ref<Material>& material, TextInfo& info);

}  // namespace kr::text_mesh
