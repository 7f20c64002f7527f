#pragma once

#include "platform/engine/rendering/pipeline/render_pass.h"

namespace kr {

enum class RenderQueueType { Opaque, Transparent };
constexpr TypeDecl DeclareType(RenderQueueType) {
  return DeclareEnum("Engine.Rendering.RenderQueueType", Module::Engine, 3);
}

/// Another perspective for a pass than its camera's.
class CameraOverride : public Extends<CameraOverride> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Rendering.CameraOverride", Module::Engine);
  static void Reflect(MemberTable& members);

  bool overrideCamera = false;
  bool restoreCamera = true;  ///< Else the passes that follow keep the perspective.
  Vector4 offset;             ///< Added to the last column of the view matrix.
  float fieldOfView = 60;
};

/// Draws the culled items that pass a filter, optionally with another material, depth test,
/// stencil test or perspective.
class RenderObjectsPass : public RenderPass {
 public:
  /// Without tags it draws the passes that a camera draws. `cameraOverride` may be null.
  RenderObjectsPass(String profilerTag, RenderPassEvent event, const Array<String>& shaderTags,
                    RenderQueueType renderQueueType, int layerMask,
                    Ref<CameraOverride> cameraOverride);

  void SetDepthState(bool writeEnabled, CompareFunction function);
  void SetStencilState(int reference, CompareFunction function, StencilOperation pass,
                       StencilOperation fail, StencilOperation depthFail);

  void Execute(RenderContext context, RenderingData& data) override;

  const String& profilerTag() const { return profilerTag_; }

  FilteringSettings filtering;
  Ref<Material> overrideMaterial;
  int overrideMaterialPassIndex = 0;

 private:
  void OverridePerspective(const CameraData& camera) const;

  String profilerTag_;
  RenderQueueType renderQueueType_;
  std::vector<ShaderTagId> tags_;
  Ref<CameraOverride> cameraOverride_;
  RenderStateBlock stateBlock_;
};

}  // namespace kr
