/*
 * Keeps the pipeline's event listeners and the cameras' capture actions together in one service.
 * The event functions hand out references into it, so subscribing through them changes the stored
 * event itself. Captures are found by camera id, and Run lets a camera's actions record into one
 * command buffer before executing it.
 */
#include "platform/engine/rendering/pipeline/pipeline_events.h"

#include <map>

#include "base/service.h"
#include "platform/engine/rendering/pipeline/render_loop.h"
#include "platform/engine/services/log.h"

namespace kr {

namespace {

struct Listeners {
  // Making the listeners also asks for the render loop's service, so subscribing is enough to
  // bring it in.
  Listeners() { Service<RenderLoop>(); }

  PipelineEvents::FrameEvent beginFrame;
  PipelineEvents::CameraEvent beginCamera;
  PipelineEvents::CameraEvent endCamera;
  PipelineEvents::FrameEvent endFrame;
  std::map<int, CameraCapture::CaptureAction> capturesByCamera;
};

}  // namespace

PipelineEvents::FrameEvent& PipelineEvents::beginFrameRendering() {
  return Service<Listeners>().beginFrame;
}

PipelineEvents::CameraEvent& PipelineEvents::beginCameraRendering() {
  return Service<Listeners>().beginCamera;
}

PipelineEvents::CameraEvent& PipelineEvents::endCameraRendering() {
  return Service<Listeners>().endCamera;
}

PipelineEvents::FrameEvent& PipelineEvents::endFrameRendering() {
  return Service<Listeners>().endFrame;
}

void CameraCapture::AddCaptureAction(const Ref<Camera>& camera, const CaptureAction& action) {
  // Indexing makes an empty entry for a camera's first action.
  Service<Listeners>().capturesByCamera[camera->instanceId()] += action;
}

void CameraCapture::RemoveCaptureAction(const Ref<Camera>& camera, const CaptureAction& action) {
  auto& captures = Service<Listeners>().capturesByCamera;
  captures[camera->instanceId()] -= action;
  // An entry left empty is erased, also one that the line above has just made for an unknown
  // camera, since Run takes the mere presence of an entry to mean that there are actions.
  if (!captures[camera->instanceId()]) captures.erase(camera->instanceId());
}

std::vector<CameraCapture::CaptureAction> CameraCapture::GetCaptureActions(
    const Ref<Camera>& camera) {
  const auto& captures = Service<Listeners>().capturesByCamera;
  const auto actions = captures.find(camera->instanceId());
  if (actions == captures.end()) return {};
  return actions->second.InvocationList();
}

bool CameraCapture::Run(const Camera& camera, RenderTargetId picture) {
  const auto& captures = Service<Listeners>().capturesByCamera;
  const auto actions = captures.find(camera.instanceId());
  if (actions == captures.end()) return false;

  const Ref<CommandBuffer> commands = New<CommandBuffer>();
  RaiseGuarded(actions->second, picture, commands);
  commands->Execute();
  return true;
}

}  // namespace kr
