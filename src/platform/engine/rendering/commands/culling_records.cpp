#include "platform/engine/rendering/commands/culling_records.h"

#include <algorithm>

#include "base/service.h"
#include "platform/engine/rendering/commands/culling.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/instance_ids.h"
#include "platform/engine/rendering/lighting/reflection_probe.h"
#include "platform/engine/scene/transform.h"

namespace kr {

CullingParameters CullingParameters::For(const Ref<Camera>& camera) {
  const Frustum frustum = Frustum::Of(camera->cullingMatrix());
  return {.cameraProperties = {InstanceIds::Of(camera), frustum.planes},
          .lodParameters = {.cameraPosition = camera->transform()->position(),
                            .fieldOfView = camera->orthographic ? 0 : camera->fieldOfView,
                            .orthographicSize = camera->orthographic ? camera->orthographicSize : 0,
                            .pixelHeight = camera->pixelHeight(),
                            .orthographic = camera->orthographic},
          .cullingMask = camera->cullingMask};
}

void ShadowSplitData::setCullingPlaneCount(int count) {
  CheckRange(0, count, kMaxCullingPlanes);
  planeCount = count;
}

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

std::vector<VisibleLight> CullingResults::visibleLights() const {
  return Service<Culling>().Find(*this)->lights;
}

std::vector<VisibleReflectionProbe> CullingResults::visibleReflectionProbes() const {
  return Service<Culling>().Find(*this)->probes;
}

}  // namespace kr
