#pragma once

#include <array>

#include "base/ref.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/rendering/materials/property_id.h"

// Which of the culled items are drawn, in what order, and with which passes.

namespace kr {

class Camera;
class Material;
struct DrawItem;

/// The tag of a shader pass.
struct ShaderTagId {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.ShaderTagId", Module::Engine);

  static ShaderTagId Named(std::string_view name) { return {PropertyId(name).value}; }
  /// "PipelineForward", "LegacyForward" and "DefaultUnlit": what a camera draws by itself.
  static const std::array<ShaderTagId, 3>& forwardTags();

  String name() const { return PropertyId(id).name(); }
  bool operator==(const ShaderTagId&) const = default;

  int id = 0;
};

/// Both bounds are inside it.
struct RenderQueueRange {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.RenderQueueRange", Module::Engine);

  static constexpr RenderQueueRange all() { return {0, 5000}; }
  static constexpr RenderQueueRange opaque() { return {0, 2500}; }
  static constexpr RenderQueueRange transparent() { return {2501, 5000}; }

  bool operator==(const RenderQueueRange&) const = default;

  int lowerBound = 0;
  int upperBound = 5000;
};

/// Values of sorting layers; both bounds are inside it.
struct SortingLayerRange {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.SortingLayerRange", Module::Engine);

  static constexpr SortingLayerRange all() { return {}; }

  bool operator==(const SortingLayerRange&) const = default;

  int lowerBound = INT32_MIN;
  int upperBound = INT32_MAX;
};

struct FilteringSettings {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.FilteringSettings", Module::Engine);

  static constexpr FilteringSettings all() { return {}; }

  bool Accepts(const DrawItem& item) const;
  /// Nothing here draws motion vectors, so every item is one without them.
  bool excludeMotionVectorObjects() const { return excludesMoving != 0; }
  void setExcludeMotionVectorObjects(bool value) { excludesMoving = value; }
  bool operator==(const FilteringSettings&) const = default;

  RenderQueueRange renderQueueRange;
  int layerMask = -1;
  uint32_t renderingLayerMask = UINT32_MAX;
  SortingLayerRange sortingLayerRange;
  uint8_t excludesMoving = 0;
};

/// Flags, the weightiest first. What they leave undecided is drawn in the order of culling.
enum class SortingCriteria {
  None = 0,
  SortingLayer = 1,  ///< And the order within it.
  RenderQueue = 2,
  BackToFront = 4,
  FrontToBack = 8,
  StateChanges = 16,  ///< Leaves the order free; nothing is made of it.
  CommonTransparent = 23,
  CommonOpaque = 27,
};
constexpr TypeDecl DeclareType(SortingCriteria) {
  return DeclareEnum("Engine.Rendering.SortingCriteria", Module::Engine, 31);
}

/// How the distance of an item from the camera is measured.
enum class DistanceMetric {
  Perspective,   ///< Straight from the camera's position; along the axis if one is given.
  Orthographic,  ///< Along the view direction of the world-to-camera matrix.
  CustomAxis,    ///< Along the axis.
};
constexpr TypeDecl DeclareType(DistanceMetric) {
  return DeclareEnum("Engine.Rendering.DistanceMetric", Module::Engine, 3);
}

struct SortingSettings {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.SortingSettings", Module::Engine);

  static SortingSettings For(const Ref<Camera>& camera, SortingCriteria criteria);

  /// How far in front of the camera a point lies, by the metric.
  float DistanceTo(Vector3 point) const;
  bool operator==(const SortingSettings&) const = default;

  SortingCriteria criteria = SortingCriteria::None;
  Vector3 cameraPosition;
  Vector3 axis;  ///< Distance is measured along it, or straight from the camera if it is zero.
  Matrix4x4 worldToCameraMatrix;
  DistanceMetric distanceMetric = DistanceMetric::Perspective;
};

/// What each drawn item is given besides its material. Flags; the ones left out are not set up.
enum class PerObjectData { None = 0, Lightmaps = 1, LightData = 2, All = 3 };
constexpr TypeDecl DeclareType(PerObjectData) {
  return DeclareEnum("Engine.Rendering.PerObjectData", Module::Engine, 3);
}

/// An item is drawn with each pass of its shader that has one of the tags.
struct DrawingSettings {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.DrawingSettings", Module::Engine);

  ShaderTagId GetTag(int index) const { return tags[CheckIndex(index, tags.size())]; }
  void SetTag(int index, ShaderTagId tag) { tags[CheckIndex(index, tags.size())] = tag; }

  /// An item that would be drawn is drawn with one pass of this instead. It is not kept alive.
  Ref<Material> overrideMaterial() const;
  void setOverrideMaterial(const Ref<Material>& material);
  /// An item whose shader has none of the tags is drawn with the first pass of this instead of
  /// being left out. It is not kept alive.
  Ref<Material> fallbackMaterial() const;
  void setFallbackMaterial(const Ref<Material>& material);
  /// Whether items that agree in their material may be drawn together, in fewer calls.
  bool batches() const { return unbatched == 0; }
  void setBatches(bool value) { unbatched = !value; }
  /// Lightmaps and the point and spot lights that reach an item.
  PerObjectData perObjectData() const {
    return PerObjectData(static_cast<int>(PerObjectData::All) & ~omitted);
  }
  void setPerObjectData(PerObjectData data) {
    omitted = static_cast<uint8_t>(static_cast<int>(PerObjectData::All) & ~static_cast<int>(data));
  }
  bool Gives(PerObjectData data) const {
    return (static_cast<int>(perObjectData()) & static_cast<int>(data)) != 0;
  }

  bool operator==(const DrawingSettings&) const = default;

  SortingSettings sortingSettings;
  int overrideMaterialId = 0;
  int overrideMaterialPass = 0;
  std::array<ShaderTagId, 16> tags = {};
  int fallbackMaterialId = 0;
  uint8_t unbatched = 0;    ///< So that a script's all-zero settings batch.
  int mainLightIndex = -1;  ///< Of the culling's visible lights; kept for the record.
  uint8_t omitted = 0;      ///< The per-object data left out, so that all-zero settings give all.
};

}  // namespace kr
