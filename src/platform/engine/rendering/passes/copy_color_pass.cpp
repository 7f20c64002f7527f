#include "platform/engine/rendering/passes/copy_color_pass.h"

#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/materials/shader.h"

namespace kr {

void CopyColorPass::Execute(RenderContext, RenderingData&) {
  Painter& painter = Service<Painter>();
  const Ref<RenderTexture> picture = painter.colorTarget();
  const Ref<RenderTexture> copy = RenderTexture::GetTemporary(picture->descriptor());
  painter.Blit(picture, copy);
  RenderTexture::ReleaseTemporary(copy);  // It stays as it is until the camera is done.
  Shader::globals().SetTexture("_CameraOpaqueTexture", copy);
}

}  // namespace kr
