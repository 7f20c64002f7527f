/*
 * Builds culling parameters from a camera and answers questions about a finished cull. A
 * CullingResults carries only an id, so each of its methods asks the Culling service for the
 * stored set, and throws once the frame that made it has ended. The index maps begin as Cull left
 * them, can be replaced by a caller, and are turned around when they are written to a buffer. The
 * three shadow methods share one start, GetShadowCasterBounds, and write their outputs only when
 * they return true.
 */
#include "platform/engine/rendering/commands/culling_records.h"

#include <algorithm>
#include <optional>

#include "base/service.h"
#include "platform/engine/rendering/commands/culling.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/compute/graphics_buffer.h"
#include "platform/engine/rendering/instance_ids.h"
#include "platform/engine/rendering/lighting/reflection_probe.h"
#include "platform/engine/rendering/materials/shader_definition.h"
#include "platform/engine/rendering/textures/cube_map.h"
#include "platform/engine/scene/transform.h"

namespace kr {

// Matrix and planes come from one reading of the camera, so they agree. The planes go in twice
// because setCullingMatrix later replaces only `planes` and leaves the other copy as the camera
// had it. Of the two lens values one is 0: an orthographic camera of size 5 gives a field of view
// of 0 and a size of 5.
CullingParameters CullingParameters::For(const Ref<Camera>& camera) {
  const Matrix4x4 matrix = camera->cullingMatrix();
  const Frustum frustum = Frustum::Of(matrix);
  const Vector3 position = camera->transform()->position();
  return {.cameraProperties = {InstanceIds::Of(camera), frustum.planes, frustum.planes},
          .lodParameters = {.cameraPosition = position,
                            .fieldOfView = camera->orthographic ? 0 : camera->fieldOfView,
                            .orthographicSize = camera->orthographic ? camera->orthographicSize : 0,
                            .pixelHeight = camera->pixelHeight(),
                            .orthographic = camera->orthographic},
          .cullingMask = camera->cullingMask,
          .matrix = matrix,
          .origin = position,
          .cullingOptions = CullingOptions(static_cast<int>(CullingOptions::NeedsLighting) |
                                           static_cast<int>(CullingOptions::NeedsReflectionProbes)),
          .shadowDistance = camera->farClipPlane};
}

void CullingParameters::setCullingMatrix(const Matrix4x4& value) {
  matrix = value;
  cameraProperties.planes = Frustum::Of(value).planes;
  // All six planes count again, so a smaller plane count has to be set after the matrix, not
  // before.
  planeCount = 6;
}

void CullingParameters::setCullingPlaneCount(int count) {
  CheckRange(0, count, cameraProperties.planes.size());
  // The planes past the count keep their values; CullingFrustum opens them when the cull runs.
  planeCount = count;
}

// A limit of 0 is allowed and gives no lights at all.
void CullingParameters::setMaximumVisibleLights(int count) {
  if (count < -1) throw ArgumentOutOfRangeException("At least -1, which means no limit.");
  maximumVisibleLights = count;
}

void VisibleLight::setIntersectsNearPlane(bool value) {
  const int bit = static_cast<int>(VisibleLightFlags::IntersectsNearPlane);
  // Touches this one bit and leaves the others: with flags of 3 and a bit of 1, clearing gives 2.
  flags = VisibleLightFlags(value ? static_cast<int>(flags) | bit : static_cast<int>(flags) & ~bit);
}

// Read from the probe at the time of the call, not from the cull, and null once the probe can no
// longer be found.
Ref<Texture> VisibleReflectionProbe::texture() const {
  const Ref<ReflectionProbe> found = probe();
  return found ? found->texture : nullptr;
}

void ShadowSplitData::setCullingPlaneCount(int count) {
  CheckRange(0, count, kMaxCullingPlanes);
  planeCount = count;
}

// A radius of 0 or less skips the sphere test, and with no planes the second test passes, so a
// split with neither contains every point. Points exactly on the sphere or on a plane are inside.
bool ShadowSplitData::Contains(Vector3 point) const {
  if (radius > 0 && Vector3::Distance(point, center) > radius) return false;
  return std::all_of(planes.begin(), planes.begin() + planeCount,
                     [point](const Plane& plane) { return plane.GetDistanceToPoint(point) >= 0; });
}

Ref<Light> VisibleLight::light() const {
  return InstanceIds::Find<Light>(lightId);
}

Ref<ReflectionProbe> VisibleReflectionProbe::probe() const {
  return InstanceIds::Find<ReflectionProbe>(probeId);
}

int CullingResults::drawCount() const {
  return static_cast<int>(Service<Culling>().Find(*this)->draws.items().size());
}

// Hands out a copy, so changing it does not change what was culled.
std::vector<VisibleLight> CullingResults::visibleLights() const {
  return Service<Culling>().Find(*this)->lights;
}

std::vector<VisibleReflectionProbe> CullingResults::visibleReflectionProbes() const {
  return Service<Culling>().Find(*this)->probes;
}

namespace {

// Only the length is checked. Negative entries mean nowhere, and two entries may name the same
// slot.
void Replace(std::vector<int>& map, std::span<const int> by) {
  if (by.size() != map.size()) throw ArgumentException("The map needs one index for each.");
  map.assign(by.begin(), by.end());
}

// Counts entries, not slots: the map {0, -1, 2} keeps 2 but needs a list of 3.
int KeptIn(const std::vector<int>& map) {
  return static_cast<int>(std::ranges::count_if(map, [](int index) { return index >= 0; }));
}

/// The length of the list that `map` sends into: up to its highest slot.
size_t SlotsOf(const std::vector<int>& map) {
  const auto highest = std::ranges::max_element(map);
  // An empty map, or one with only negative entries, needs no slots; {4, -1, 1} needs 5.
  return highest == map.end() || *highest < 0 ? 0 : static_cast<size_t>(*highest) + 1;
}

/// What `map` sends where, turned around: the index of the one that lands in each slot, -1 for a
/// slot that none lands in.
void AppendInverse(const std::vector<int>& map, std::vector<int32_t>& list) {
  // Existing entries stay and slots are counted from here, so the probe list can follow the light
  // list.
  const size_t start = list.size();
  list.resize(start + SlotsOf(map), -1);
  for (size_t from = 0; from < map.size(); ++from) {
    // The map {1, -1, 2} becomes {-1, 0, 2}: light 0 lands in slot 1, light 2 in slot 2, and slot
    // 0 stays empty. When two share a slot, the later index wins.
    if (map[from] >= 0) list[start + map[from]] = static_cast<int32_t>(from);
  }
}

/// As a camera there would see it: looking along the light's forward axis.
Matrix4x4 ViewFrom(Vector3 position, Quaternion rotation) {
  // The flipped z makes the view look down its negative z axis: a point 5 ahead of the light comes
  // out at z = -5.
  return Matrix4x4::TRS(position, rotation, {1, 1, -1}).inverse();
}

}  // namespace

std::vector<int> CullingResults::GetLightIndexMap() const {
  return Service<Culling>().Find(*this)->lightIndexMap;
}

void CullingResults::SetLightIndexMap(std::span<const int> map) const {
  // Changes the stored set itself, so every holder of the same id sees the new map.
  Replace(Service<Culling>().Edit(*this).lightIndexMap, map);
}

std::vector<int> CullingResults::GetReflectionProbeIndexMap() const {
  return Service<Culling>().Find(*this)->probeIndexMap;
}

void CullingResults::SetReflectionProbeIndexMap(std::span<const int> map) const {
  Replace(Service<Culling>().Edit(*this).probeIndexMap, map);
}

int CullingResults::GetLightIndexCount() const {
  return KeptIn(Service<Culling>().Find(*this)->lightIndexMap);
}

int CullingResults::GetReflectionProbeIndexCount() const {
  return KeptIn(Service<Culling>().Find(*this)->probeIndexMap);
}

// Light slots come first and probe slots follow at once, so the probe part begins at the length of
// the light part. A light map of {0, -1, 2} and a probe map of {0} need 3 + 1 slots, which is 16
// bytes.
void CullingResults::FillLightAndReflectionProbeIndices(const Ref<GraphicsBuffer>& buffer) const {
  if (!buffer) ThrowArgumentNull("buffer");
  const Ref<const VisibleSet> visible = Service<Culling>().Find(*this);
  // Checked before anything is made, since a script sets the maps.
  const size_t slots = SlotsOf(visible->lightIndexMap) + SlotsOf(visible->probeIndexMap);
  if (slots * sizeof(int32_t) > buffer->byteSize()) {
    throw ArgumentException("The buffer is too small for the light and probe indices.");
  }
  std::vector<int32_t> lists;
  AppendInverse(visible->lightIndexMap, lists);
  AppendInverse(visible->probeIndexMap, lists);
  buffer->Write(std::as_bytes(std::span(lists)));
}

// Joins the boxes of the opaque draws that this camera's cull kept, so a caster outside the view
// does not count. Returns false and leaves `bounds` alone for an index out of range or when
// nothing is found.
bool CullingResults::GetShadowCasterBounds(int lightIndex, Bounds& bounds) const {
  const Ref<const VisibleSet> visible = Service<Culling>().Find(*this);
  if (lightIndex < 0 || lightIndex >= std::ssize(visible->lights)) return false;
  const VisibleLight& light = visible->lights[lightIndex];
  const Bounds reach = {light.localToWorld.position(), Vector3::one() * light.range};
  // Empty until the first caster, because growing a zero box would pull the world origin into the
  // result.
  std::optional<Bounds> around;
  for (const DrawItem& item : visible->draws.items()) {
    if (item.queue > RenderQueue::kLastOpaque) continue;
    // A local light is tested as a box around its range, not as a sphere or cone, so draws near
    // the corners can be included. A directional light takes all opaque draws.
    if (light.type != LightType::Directional && !reach.Intersects(item.worldBounds)) continue;
    if (around) {
      around->Encapsulate(item.worldBounds);
    } else {
      around = item.worldBounds;
    }
  }
  if (around) bounds = *around;
  return around.has_value();
}

bool CullingResults::ComputeSpotShadowMatrices(int lightIndex, Matrix4x4& view,
                                               Matrix4x4& projection,
                                               ShadowSplitData& split) const {
  Bounds casters;
  // Used only to learn whether there is a caster; its check of the index also makes the lookup
  // below valid.
  if (!GetShadowCasterBounds(lightIndex, casters)) return false;
  const VisibleLight light = visibleLights()[lightIndex];
  if (light.type != LightType::Spot) return false;
  const Vector3 position = light.localToWorld.position();
  view = ViewFrom(position, light.localToWorld.rotation());
  // The near plane follows the range, since it cannot be 0 in a perspective projection: a range of
  // 10 gives 0.01 to 10.
  projection = Matrix4x4::Perspective(light.spotAngle, 1, light.range / 1000, light.range);
  split = {.center = position, .radius = light.range};
  return true;
}

bool CullingResults::ComputePointShadowMatrices(int lightIndex, CubeFace face,
                                                float fieldOfViewBias, Matrix4x4& view,
                                                Matrix4x4& projection,
                                                ShadowSplitData& split) const {
  Bounds casters;
  if (!GetShadowCasterBounds(lightIndex, casters)) return false;
  const VisibleLight light = visibleLights()[lightIndex];
  if (light.type != LightType::Point) return false;
  const auto [forward, up] =
      kCubeFaceViews[CheckIndex(static_cast<int>(face), kCubeFaceViews.size())];
  const Vector3 position = light.localToWorld.position();
  view = ViewFrom(position, Quaternion::LookRotation(forward, up));
  // Six views of 90 degrees just meet at the cube's edges; a bias of 2 widens each to 92, so that
  // neighbours overlap.
  projection = Matrix4x4::Perspective(90 + fieldOfViewBias, 1, light.range / 1000, light.range);
  split = {.center = position, .radius = light.range};
  return true;
}

bool CullingResults::ComputeDirectionalShadowMatrices(int lightIndex, float nearPlaneOffset,
                                                      Matrix4x4& view, Matrix4x4& projection,
                                                      ShadowSplitData& split) const {
  Bounds casters;
  if (!GetShadowCasterBounds(lightIndex, casters)) return false;
  const VisibleLight light = visibleLights()[lightIndex];
  if (light.type != LightType::Directional) return false;
  // Half the diagonal of the casters' box, so the sphere holds them however the light is turned:
  // extents of (1, 2, 2) give 3. The lower limit keeps the projection from having no width.
  const float radius = std::max(casters.extents.magnitude(), 1e-3f);
  const Quaternion rotation = light.localToWorld.rotation();
  const Vector3 forward = rotation * Vector3::forward();
  // With a radius of 3 and an offset of 2 the eye stands 5 behind the centre and the far plane is
  // at 8, so the sphere fills depths 2 to 8. A negative offset counts as 0, which keeps the whole
  // sphere in front of the eye.
  const float back = radius + std::max(nearPlaneOffset, 0.f);
  view = ViewFrom(casters.center - forward * back, rotation);
  projection = Matrix4x4::Ortho(-radius, radius, -radius, radius, 0, back + radius);
  split = {.center = casters.center, .radius = radius};
  return true;
}

}  // namespace kr
