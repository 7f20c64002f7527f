#include "platform/engine/rendering/passes/post_process_pass.h"

#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/materials/material.h"

namespace kr {

void PostProcessPass::Execute(RenderContext, RenderingData&) {
  if (!Shader::IsKeywordEnabled("_FX_DISTORTION")) return;
  Painter& painter = Service<Painter>();
  painter.Blit(painter.colorTarget(), painter.colorTarget(),
               Material::Shared("Hidden/PostProcess"));
}

}  // namespace kr
