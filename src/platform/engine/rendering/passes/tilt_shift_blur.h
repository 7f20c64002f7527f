#pragma once

#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/rendering/volumes/volume_component.h"

namespace kr {

/// Blurs the top and bottom of `picture` where it lies, as the tilt-shift says. Draws nothing for
/// a radius or a count of iterations below 1, and nothing where the blur would start past the
/// edges.
void DrawTiltShift(const TiltShift& tiltShift, const Ref<RenderTexture>& picture);

}  // namespace kr
