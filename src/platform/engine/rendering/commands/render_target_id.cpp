#include "platform/engine/rendering/commands/render_target_id.h"

#include "base/exception.h"
#include "base/service.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/instance_ids.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/rendering/pipeline/render_loop.h"

namespace kr {

RenderTargetId RenderTargetId::Of(const Ref<Texture>& texture) {
  if (!texture) return RenderTargetKind::CameraTarget;
  return {RenderTargetKind::Texture, InstanceIds::Of(texture)};
}

Ref<Texture> RenderTargetId::FindTexture() const {
  switch (kind) {
    case RenderTargetKind::CameraTarget:
      return RenderTexture::OrScreen(Service<RenderLoop>().currentOutput());
    case RenderTargetKind::Current:
      return Service<Painter>().colorTarget();
    case RenderTargetKind::Named:
      return Shader::globals().GetTexture(id);
    case RenderTargetKind::Texture:
      return InstanceIds::Find<Texture>(id);
    default:
      return nullptr;
  }
}

Ref<RenderTexture> RenderTargetId::RequireTarget() const {
  const Ref<RenderTexture> target = Cast<RenderTexture>(FindTexture());
  if (!target) throw InvalidOperationException("The target is no render texture, or it is gone.");
  return target;
}

void RenderTargetBinding::Bind() const {
  Service<Painter>().SetTarget(color.RequireTarget(),
                               depth.isNone() ? nullptr : depth.RequireTarget());
}

}  // namespace kr
