#pragma once

#include <optional>

#include "platform/engine/rendering/textures/texture.h"
#include "platform/packages/skeletal/atlas/atlas_page.h"

namespace kr::skeletal {

// A page names two filters, as its packer knew them; the engine's textures have one. A close look
// shows the magnifying filter, so a page that magnifies without blending samples its nearest
// texel, and one that blends between mipmap levels when it shrinks is filtered across them.

FilterMode SamplingFilterOf(PageFilter minification, PageFilter magnification);
/// Empty for a value that no wrap has, which leaves the texture's own.
std::optional<TextureWrapMode> SamplingWrapOf(PageWrap wrap);

/// Gives the texture the filter and wraps that the page asks for.
void ApplySampling(const AtlasPage& page, Texture& texture);

}  // namespace kr::skeletal
