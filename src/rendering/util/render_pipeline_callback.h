#pragma once

#include "platform/engine/rendering/pipeline/pipeline_events.h"

namespace kr {

/// Relays the beginning and the end of every camera while it is enabled.
class RenderPipelineCallback : public Extends<RenderPipelineCallback, Behaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.RenderPipelineCallback", Module::Rendering);

  void OnEnable() override;
  void OnDisable() override;

  PipelineEvents::CameraEvent actionBeginCameraRendering;
  PipelineEvents::CameraEvent actionEndCameraRendering;

 protected:
  void DropReferences() override;

 private:
  void RelayBegin(RenderContext context, const Ref<Camera>& camera);
  void RelayEnd(RenderContext context, const Ref<Camera>& camera);
};

/// Finds the relay that a component listens to.
struct RenderPipelineCallbackUtilities {
  /// Unless `callback` is a live one, it becomes the first in the object's hierarchy, or a new one.
  static Ref<RenderPipelineCallback> GetOrCreateRenderPipelineCallback(
      GameObject& object, Ref<RenderPipelineCallback>& callback);
};

}  // namespace kr
