/*
 * Resolves target ids to textures and makes them the painter's target. An id is looked up each
 * time it is used, so one that names the camera's target, the current target or a shader global
 * can give another texture later. Both kinds of binding check their arguments first and then share
 * one step that sets the target and clears what the load actions ask for.
 */
#include "platform/engine/rendering/commands/render_target_id.h"

#include <bit>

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

namespace {

// Levels down to a single texel along the longer side: 256 by 64 gives 9, from 256 to 1.
int MipCountOf(RenderTexture& texture) {
  const GpuTexture::Shape shape = texture.shape();
  return shape.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(shape.width, shape.height)))
                       : 1;
}

void BindAndLoad(const Ref<RenderTexture>& color, const Ref<RenderTexture>& depth, int mipLevel,
                 TargetLoadAction colorLoad, TargetLoadAction depthLoad) {
  Painter& painter = Service<Painter>();
  // Has to come before the clear, which works on the current target.
  painter.SetTarget(color, depth, mipLevel);
  painter.Clear(depthLoad == TargetLoadAction::Clear, colorLoad == TargetLoadAction::Clear,
                Color{0, 0, 0, 0});
}

}  // namespace

void RenderTargetBinding::Bind() const {
  BindLevel(0);
}

void RenderTargetBinding::BindLevel(int mipLevel) const {
  const Ref<RenderTexture> target = color.RequireTarget();
  CheckRange(mipLevel, 1, MipCountOf(*RenderTexture::OrScreen(target)));
  // Both ids are resolved before the target changes, so the current target still means the one in
  // use until now.
  BindAndLoad(target, depth.isNone() ? nullptr : depth.RequireTarget(), mipLevel, colorLoad,
              depthLoad);
}

void RenderTargetSetup::Bind() const {
  if (color.empty()) throw ArgumentException("A target needs a colour buffer.");
  if (color.size() > 1) {
    throw NotSupportedException("This device draws into one colour buffer at a time.");
  }
  // The screen stands in for a null texture only to be measured; the painter itself takes null for
  // the screen.
  const Ref<RenderTexture> target = RenderTexture::OrScreen(color[0].GetTexture());
  CheckRange(mipLevel, 1, MipCountOf(*target));
  CheckRange(depthSlice, 1, target->shape().layers);
  BindAndLoad(color[0].GetTexture(), depth.GetTexture(), mipLevel,
              colorLoad.empty() ? TargetLoadAction::Keep : colorLoad[0], depthLoad);
}

}  // namespace kr
