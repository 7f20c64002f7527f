/*
 * Filters culled items and measures how far they lie from a camera for sorting. Materials are kept
 * as instance ids and looked up at each call, which leaves the settings plain values that can be
 * copied and compared.
 */
#include "platform/engine/rendering/commands/draw_settings.h"

#include "base/arithmetic.h"
#include "platform/engine/rendering/commands/draw_list.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/sorting_layer.h"
#include "platform/engine/rendering/instance_ids.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/scene/transform.h"

namespace kr {

const std::array<ShaderTagId, 3>& ShaderTagId::forwardTags() {
  static const std::array kTags = {Named("PipelineForward"), Named("LegacyForward"),
                                   Named("DefaultUnlit")};
  return kTags;
}

bool FilteringSettings::Accepts(const DrawItem& item) const {
  // The range holds layer values, not ids, so the id is translated first.
  const int sortingLayer = SortingLayer::ValueOf(item.sortingLayerId);
  return item.queue >= renderQueueRange.lowerBound && item.queue <= renderQueueRange.upperBound &&
         sortingLayer >= sortingLayerRange.lowerBound &&
         sortingLayer <= sortingLayerRange.upperBound &&
         (layerMask & ShiftLeft(1, item.layer)) != 0 &&
         (renderingLayerMask & item.renderingLayerMask) != 0;
}

// Only an orthographic camera gets an axis; the zero axis of a perspective one makes DistanceTo
// measure straight from its position.
SortingSettings SortingSettings::For(const Ref<Camera>& camera, SortingCriteria criteria) {
  const Ref<Transform> eye = camera->transform();
  return {criteria, eye->position(), camera->orthographic ? eye->forward() : Vector3::zero(),
          camera->worldToCameraMatrix(),
          camera->orthographic ? DistanceMetric::Orthographic : DistanceMetric::Perspective};
}

float SortingSettings::DistanceTo(Vector3 point) const {
  const Vector3 offset = point - cameraPosition;
  switch (distanceMetric) {
    case DistanceMetric::Orthographic:
      // A camera looks down its view space's negative z.
      return -worldToCameraMatrix.MultiplyVector(offset).z;
    case DistanceMetric::CustomAxis:
      return Vector3::Dot(offset, axis);
    default:
      // Without an axis this is the squared distance: an offset of (0, 3, 4) gives 25, not 5. The
      // order is the same and no root is needed, but results must not be compared with those along
      // an axis, which are plain and signed.
      return Vector3::Dot(offset, axis == Vector3::zero() ? offset : axis);
  }
}

Ref<Material> DrawingSettings::overrideMaterial() const {
  return InstanceIds::Find<Material>(overrideMaterialId);
}

// Stores the id alone, so the caller has to hold the material until the drawing is done.
void DrawingSettings::setOverrideMaterial(const Ref<Material>& material) {
  overrideMaterialId = InstanceIds::Of(material);
}

}  // namespace kr

namespace kr {

Ref<Material> DrawingSettings::fallbackMaterial() const {
  return InstanceIds::Find<Material>(fallbackMaterialId);
}

// Independent of the override: each has its own id, and setting one leaves the other as it was.
void DrawingSettings::setFallbackMaterial(const Ref<Material>& material) {
  fallbackMaterialId = InstanceIds::Of(material);
}

}  // namespace kr
