/*
 * Makes the camera's depth readable by shaders under a global name, either as a copy or directly.
 * A shared switch, read each time the pass executes, decides which.
 */
#include "platform/engine/rendering/passes/copy_depth_pass.h"

#include "base/service.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/rendering/pipeline/pipeline_renderer.h"

namespace kr {

namespace {

// A type of its own gives the switch its own service, which the static getter and setter share.
struct DepthReading {
  bool direct = false;
};

}  // namespace

bool CopyDepthPass::customReadDepth() {
  return Service<DepthReading>().direct;
}

void CopyDepthPass::setCustomReadDepth(bool on) {
  Service<DepthReading>().direct = on;
}

void CopyDepthPass::Execute(RenderContext, RenderingData& data) {
  Ref<RenderTexture> depth = data.cameraData.renderer->cameraDepthTarget().RequireTarget();
  if (!customReadDepth()) {
    const Ref<RenderTexture> copy = RenderTexture::GetTemporary(depth->descriptor());
    Device::Get().CopyDepth(depth->Resident(), copy->Resident());
    RenderTexture::ReleaseTemporary(copy);  // It stays as it is until the camera is done.
    // From here on `depth` names whichever texture is to be published, so both cases end in the
    // same call.
    depth = copy;
  }
  Shader::globals().SetTexture("_CameraDepthTexture", depth);
}

}  // namespace kr
