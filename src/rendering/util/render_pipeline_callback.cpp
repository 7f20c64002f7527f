/*
 * Passes the pipeline's begin and end of camera events on to two events of a component, so that
 * listeners can attach to a relay on an object instead of the pipeline. They hear of every camera
 * while the relay is enabled and have to pick out their own. The utility finds or makes the relay.
 */
#include "rendering/util/render_pipeline_callback.h"

#include "platform/engine/scene/game_object.h"

namespace kr {

using CameraEvent = PipelineEvents::CameraEvent;

void RenderPipelineCallback::OnEnable() {
  PipelineEvents::beginCameraRendering() +=
      CameraEvent::Bind<&RenderPipelineCallback::RelayBegin>(this);
  PipelineEvents::endCameraRendering() +=
      CameraEvent::Bind<&RenderPipelineCallback::RelayEnd>(this);
}

// Binds the same methods and object as OnEnable, since a removal has to name what was added.
void RenderPipelineCallback::OnDisable() {
  PipelineEvents::beginCameraRendering() -=
      CameraEvent::Bind<&RenderPipelineCallback::RelayBegin>(this);
  PipelineEvents::endCameraRendering() -=
      CameraEvent::Bind<&RenderPipelineCallback::RelayEnd>(this);
}

void RenderPipelineCallback::DropReferences() {
  actionBeginCameraRendering = nullptr;
  actionEndCameraRendering = nullptr;
  Super::DropReferences();
}

void RenderPipelineCallback::RelayBegin(RenderContext context, const Ref<Camera>& camera) {
  actionBeginCameraRendering.Raise(context, camera);
}

void RenderPipelineCallback::RelayEnd(RenderContext context, const Ref<Camera>& camera) {
  actionEndCameraRendering.Raise(context, camera);
}

Ref<RenderPipelineCallback> RenderPipelineCallbackUtilities::GetOrCreateRenderPipelineCallback(
    GameObject& object, Ref<RenderPipelineCallback>& callback) {
  // The result is stored in the caller's reference, so a later call with it skips the search.
  if (!callback) callback = object.GetComponentInChildren<RenderPipelineCallback>(true);
  if (!callback) callback = object.AddComponent<RenderPipelineCallback>();
  return callback;
}

}  // namespace kr
