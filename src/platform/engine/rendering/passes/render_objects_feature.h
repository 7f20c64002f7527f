#pragma once

#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/passes/render_objects_pass.h"
#include "platform/engine/rendering/pipeline/pipeline_renderer.h"

namespace kr {

/// A stencil test that replaces the shaders' own.
class StencilOverride : public Extends<StencilOverride> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Rendering.StencilOverride", Module::Engine);
  static void Reflect(MemberTable& members);

  /// Does nothing unless it is switched on.
  void ApplyTo(RenderObjectsPass& pass) const;

  bool overrideStencilState = false;
  int reference = 0;
  CompareFunction compareFunction = CompareFunction::Always;
  StencilOperation passOperation = StencilOperation::Keep;
  StencilOperation failOperation = StencilOperation::Keep;
  StencilOperation depthFailOperation = StencilOperation::Keep;
};

/// What a render-objects feature draws, when, and how.
class ObjectPassSettings : public Extends<ObjectPassSettings> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Rendering.ObjectPassSettings", Module::Engine);
  static void Reflect(MemberTable& members);

  /// A pass of class `T` with the event and the filter, but none of the overrides except the
  /// camera's. Further arguments follow those six in its constructor.
  template <class T, class... More>
  Ref<T> MakePass(More&&... more) const {
    return New<T>(passTag, event, passNames, renderQueueType, layerMask, cameraOverride,
                  std::forward<More>(more)...);
  }
  /// Gives the pass the material, depth and stencil overrides.
  void ApplyOverridesTo(RenderObjectsPass& pass) const;

  String passTag = "RenderObjectsFeature";
  RenderPassEvent event = RenderPassEvent::AfterOpaques;
  RenderQueueType renderQueueType = RenderQueueType::Opaque;
  int layerMask = 0;
  Array<String> passNames;
  Ref<Material> overrideMaterial;
  int overrideMaterialPassIndex = 0;
  bool overrideDepthState = false;
  CompareFunction depthCompareFunction = CompareFunction::LessEqual;
  bool enableWrite = true;
  Ref<StencilOverride> stencilOverride = New<StencilOverride>();
  Ref<CameraOverride> cameraOverride = New<CameraOverride>();
};

/// Adds one render-objects pass to every camera, no earlier than the prepasses.
class RenderObjectsFeature : public Extends<RenderObjectsFeature, RendererFeature> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Rendering.RenderObjectsFeature", Module::Engine);
  static void Reflect(MemberTable& members);

  void Create() override;
  void AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) override;

  Ref<ObjectPassSettings> settings = New<ObjectPassSettings>();

 private:
  Ref<RenderObjectsPass> pass_;
};

}  // namespace kr
