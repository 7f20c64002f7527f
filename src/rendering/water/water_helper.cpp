/*
 * On each update in an editor, writes a light direction that turns with the main camera, and a
 * wave direction that is fixed in the world, to the shared material of the renderer on its object.
 */
#include "rendering/water/water_helper.h"

#include <cmath>

#include "base/members.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/application.h"

namespace kr {

void WaterHelper::Reflect(MemberTable& members) {
  members.Field<&WaterHelper::specLightDirYDegree>("specLightDirYDegree");
  members.Field<&WaterHelper::waveDirection>("waveDirection");
}

void WaterHelper::Update() {
  if (!Application::isEditor()) return;
  const Ref<Renderer> renderer = GetComponent<Renderer>();
  const Ref<Material> material = renderer ? renderer->sharedMaterial() : nullptr;
  if (!material) return;

  if (const Ref<Camera> camera = Camera::main()) {
    const float pitch = specLightDirYDegree * Math::kDegToRad;
    // In the camera's space, 0 degrees points straight ahead and 90 straight up.
    const Vector3 light =
        camera->transform()->TransformDirection({0, std::sin(pitch), std::cos(pitch)});
    material->SetVector("_SpecLightDir", {light.x, light.y, light.z, 0});
  }
  // 0 degrees heads along x and 90 along z. No camera is needed, so this is written even without
  // one.
  const float heading = waveDirection * Math::kDegToRad;
  material->SetVector("_WaveDirection", {std::cos(heading), 0, std::sin(heading), 0});
}

}  // namespace kr
