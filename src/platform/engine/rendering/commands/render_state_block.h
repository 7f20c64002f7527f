/*
 * Describes a partial replacement of the render state: a mask names the parts, and ApplyTo copies
 * just those over the state it is given. Parts outside the mask keep their values there, whatever
 * the block holds for them.
 */
#pragma once

#include "platform/engine/rendering/device/render_state.h"

namespace kr {

enum class RenderStateMask { Nothing = 0, Blend = 1, Raster = 2, Depth = 4, Stencil = 8 };
constexpr TypeDecl DeclareType(RenderStateMask) {
  return DeclareEnum("Engine.Rendering.RenderStateMask", Module::Engine, 8);
}
constexpr RenderStateMask operator|(RenderStateMask left, RenderStateMask right) {
  return RenderStateMask(static_cast<int>(left) | static_cast<int>(right));
}

/// State that replaces the shaders' own, as far as the mask says.
struct RenderStateBlock {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.RenderStateBlock", Module::Engine);

  void ApplyTo(RenderState& state) const {
    if (Overrides(RenderStateMask::Blend)) state.blend = blendState;
    if (Overrides(RenderStateMask::Raster)) state.raster = rasterState;
    if (Overrides(RenderStateMask::Depth)) state.depth = depthState;
    if (Overrides(RenderStateMask::Stencil)) {
      state.stencil = stencilState;
      // Goes with the stencil part, having no mask bit of its own.
      state.stencilReference = stencilReference;
    }
  }

  // True if adding the part changes nothing. For Blend and Depth the mask is 5: 5 | 4 is 5, so
  // Depth is replaced, while 5 | 2 is 7, so Raster is not.
  bool Overrides(RenderStateMask part) const { return (mask | part) == mask; }
  bool operator==(const RenderStateBlock&) const = default;

  RenderStateMask mask = RenderStateMask::Nothing;
  BlendState blendState;
  RasterState rasterState;
  DepthState depthState;
  StencilState stencilState;
  int stencilReference = 0;
};

/// For what covers its target, whatever depth that holds.
inline constexpr RenderStateBlock kIgnoreDepth = {
    .mask = RenderStateMask::Depth,
    .depthState = {.writes = 0, .compareFunction = CompareFunction::Always}};

}  // namespace kr
