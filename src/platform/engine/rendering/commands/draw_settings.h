#pragma once

#include <array>

#include "base/ref.h"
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
  bool operator==(const FilteringSettings&) const = default;

  RenderQueueRange renderQueueRange;
  int layerMask = -1;
  uint32_t renderingLayerMask = UINT32_MAX;
  SortingLayerRange sortingLayerRange;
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

struct SortingSettings {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.SortingSettings", Module::Engine);

  static SortingSettings For(const Ref<Camera>& camera, SortingCriteria criteria);

  bool operator==(const SortingSettings&) const = default;

  SortingCriteria criteria = SortingCriteria::None;
  Vector3 cameraPosition;
  Vector3 axis;  ///< Distance is measured along it, or straight from the camera if it is zero.
};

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

  bool operator==(const DrawingSettings&) const = default;

  SortingSettings sortingSettings;
  int overrideMaterialId = 0;
  int overrideMaterialPass = 0;
  std::array<ShaderTagId, 16> tags = {};
  int fallbackMaterialId = 0;
  uint8_t unbatched = 0;    ///< So that a script's all-zero settings batch.
  int mainLightIndex = -1;  ///< Of the culling's visible lights; kept for the record.
};

}  // namespace kr
