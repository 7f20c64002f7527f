#pragma once

#include "platform/engine/rendering/passes/render_objects_feature.h"
#include "rendering/objects/custom_render_objects_pass.h"

namespace kr {

/// Which renderers a pass draws, and with which of their shaders' passes.
class FilterSettings : public Extends<FilterSettings> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.FilterSettings", Module::Rendering);
  static void Reflect(MemberTable& members);

  RenderQueueType renderQueueType = RenderQueueType::Opaque;
  int layerMask = 0;
  Array<String> passNames;  ///< Without any, those that a camera draws.
  int renderingLayerMask = -1;
};

/// The authored description of a `CustomRenderObjectsPass`.
class RenderObjectsSettings : public Extends<RenderObjectsSettings> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.RenderObjectsSettings", Module::Rendering);
  static void Reflect(MemberTable& members);

  /// The pass keeps the values of this moment. An event before the prepasses is moved up to them,
  /// here too. Without a tag the pass gets `passTag`.
  template <std::derived_from<CustomRenderObjectsPass> T = CustomRenderObjectsPass>
  Ref<T> CreateRenderObjectsPass(const String& tag = nullptr) {
    const FilterSettings& filter = *filterSettings;
    const Ref<T> pass =
        New<T>(tag.empty() ? passTag : tag, SettleEvent(), filter.passNames, filter.renderQueueType,
               filter.layerMask, static_cast<uint32_t>(filter.renderingLayerMask), cameraSettings);
    ApplyOverridesTo(*pass);
    return pass;
  }

  /// Whether `cameraType` holds the camera's type.
  bool AppliesTo(const CameraData& camera) const;

  String passTag = "RenderObjectsFeature";
  CameraType cameraType = CameraType(-1);
  RenderPassEvent event = RenderPassEvent::AfterOpaques;
  uint32_t eventOffset = 0;
  Ref<FilterSettings> filterSettings = New<FilterSettings>();
  Ref<Material> overrideMaterial;
  int overrideMaterialPassIndex = 0;
  bool overrideDepthState = false;
  CompareFunction depthCompareFunction = CompareFunction::LessEqual;
  bool enableWrite = true;
  Ref<StencilOverride> stencilSettings = New<StencilOverride>();
  Ref<CameraOverride> cameraSettings = New<CameraOverride>();

 private:
  RenderPassEvent SettleEvent();
  void ApplyOverridesTo(RenderObjectsPass& pass) const;
};

}  // namespace kr
