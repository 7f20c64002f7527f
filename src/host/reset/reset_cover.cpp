#include "host/reset/reset_cover.h"

#include "framework/components/lifecycle/mono_event_listener.h"
#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/rendering/pipeline/per_camera_data.h"
#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/application.h"

namespace kr {
namespace {

void PaintOverEveryCamera(const Ref<Texture2D>& picture, MonoEventListener& switcher) {
  const PipelineEvents::CameraEvent paint = [picture](RenderContext, const Ref<Camera>& camera) {
    Drawing::Blit(picture, camera->targetTexture);
  };
  PipelineEvents::endCameraRendering() += paint;
  switcher.onDestroy += [picture, paint](const Ref<GameObject>&) {
    PipelineEvents::endCameraRendering() -= paint;
    EngineObject::Destroy(picture);
  };
}

/// It draws nothing itself, but keeps the frames coming while the game has no camera.
void AddCoverCamera(GameObject& switcher) {
  const Ref<Camera> camera = switcher.GetOrAddComponent<Camera>();
  camera->setEnabled(true);
  camera->clearMode = CameraClearMode::SolidColor;
  camera->cullingMask = 0;
  camera->depthTextureMode = DepthTextureMode::None;
  switcher.GetOrAddComponent<PerCameraData>()->renderType = CameraRenderType::UI;
}

}  // namespace

Routine ShowScreenshotWhenReset(Ref<MonoEventListener> switcher) {
  // The second frame is the first that surely shows what the scripts did along with the request.
  co_await Wait::EndOfFrame();
  co_await Wait::EndOfFrame();

  PaintOverEveryCamera(Drawing::CaptureScreen(), *switcher);
  if (!Application::isEditor()) {
    for (const Ref<Camera>& camera : Camera::allCameras()) camera->setEnabled(false);
  }
  AddCoverCamera(switcher->sceneObject());
}

}  // namespace kr
