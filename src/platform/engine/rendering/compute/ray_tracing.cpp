/*
 * Keeps a list of renderers and a separate map of snapshots of their places, so that what was
 * built stays fixed while the renderers move. AddInstance changes just the list; Build, Update and
 * UpdateInstanceTransform fill the map through Snapshot, which uses the origin stored last. The
 * shader class stores its settings, and both Dispatch overloads throw.
 */
#include "platform/engine/rendering/compute/ray_tracing.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

bool AccelerationStructure::AddInstance(const Ref<Renderer>& renderer) {
  // Layer 5 tests the bit worth 32; the default mask of -1 has every bit set.
  const bool onLayer = (settings_.layerMask & ShiftLeft(1, renderer->sceneObject().layer())) != 0;
  if (!onLayer || std::count(instances_.begin(), instances_.end(), renderer) > 0) return false;
  instances_.push_back(renderer);
  return true;
}

bool AccelerationStructure::RemoveInstance(const Ref<Renderer>& renderer) {
  const auto found = std::find(instances_.begin(), instances_.end(), renderer);
  if (found == instances_.end()) return false;
  // The map is keyed by the raw pointer, so its entry goes first, while the list still holds the
  // reference.
  built_.erase(found->get());
  instances_.erase(found);
  return true;
}

void AccelerationStructure::Build(Vector3 relativeOrigin) {
  origin_ = relativeOrigin;
  built_.clear();
  for (const Ref<Renderer>& renderer : instances_) {
    if (renderer) built_[renderer.get()] = Snapshot(*renderer);
  }
}

void AccelerationStructure::Update(Vector3 relativeOrigin) {
  origin_ = relativeOrigin;
  for (const Ref<Renderer>& renderer : instances_) {
    // A renderer added since the last build has no entry and waits for the next Build.
    if (renderer && built_.contains(renderer.get())) built_[renderer.get()] = Snapshot(*renderer);
  }
}

void AccelerationStructure::UpdateInstanceTransform(const Ref<Renderer>& renderer) {
  const auto found = built_.find(renderer.get());
  if (found != built_.end() && renderer) found->second = Snapshot(*renderer);
}

void AccelerationStructure::Release() {
  instances_.clear();
  built_.clear();
}

AccelerationStructure::BuiltInstance AccelerationStructure::Snapshot(
    const Renderer& renderer) const {
  Bounds bounds = renderer.bounds();
  bounds.center = bounds.center - origin_;
  // The shift is on the left, so it applies after the renderer's own matrix: with the origin at x
  // = 10, a renderer at x = 12 lands at 2.
  return {Matrix4x4::Translate(-origin_) * renderer.localToWorldMatrix(), bounds};
}

void RayTracingShader::Dispatch(int, int) const {
  throw NotSupportedException("The graphics device cannot trace rays.");
}

void RayTracingShader::Dispatch(const String&, int, int, int, const Ref<Camera>&) const {
  Dispatch(0, 0);
}

void RayTracingShader::SetAccelerationStructure(PropertyId id,
                                                const Ref<AccelerationStructure>& structure) {
  structures_[id.value] = structure;
}

Ref<AccelerationStructure> RayTracingShader::GetAccelerationStructure(PropertyId id) const {
  const auto found = structures_.find(id.value);
  return found == structures_.end() ? nullptr : found->second;
}

void RayTracingShader::setMaxRecursionDepth(int depth) {
  CheckRange(0, depth, kMostRecursion);
  maxRecursionDepth_ = depth;
}

}  // namespace kr
