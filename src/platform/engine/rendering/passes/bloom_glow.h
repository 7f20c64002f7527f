#pragma once

#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/rendering/volumes/volume_component.h"

namespace kr {

/// Draws the glow of the parts of `picture` that are brighter than the bloom's threshold, at half
/// its size: the bright parts, halved again and again, and added back up from the widest, each
/// level weaker by the scatter. The result is a temporary texture that has already been handed
/// back, so it keeps its picture only while the camera draws; null for a picture too small to
/// halve.
Ref<RenderTexture> DrawBloomGlow(const Bloom& bloom, const Ref<RenderTexture>& picture);

}  // namespace kr
