#include "platform/engine/rendering/lighting/render_settings.h"

#include <algorithm>

#include "base/service.h"
#include "platform/engine/rendering/lighting/reflection_probe.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/services/log.h"

namespace kr {

namespace {

float Brightness(Color color) {
  return std::max({color.r, color.g, color.b});
}

}  // namespace

RenderSettings& RenderSettings::Get() {
  return Service<RenderSettings>();
}

void RenderSettings::Publish(std::span<const VisibleLight> lights) const {
  VisibleLight main;
  for (const VisibleLight& light : lights) {
    if (light.type != LightType::Directional) continue;
    const bool isSun = sun && light.lightId == sun->instanceId();
    if (isSun || Brightness(light.color) > Brightness(main.color)) main = light;
    if (isSun) break;
  }

  PropertySheet& globals = Shader::globals();
  const Vector3 towardsLight = main.localToWorld.MultiplyVector(Vector3::back()).normalized();
  globals.SetVector("kr_LightDirection", Vector4::From(towardsLight));
  globals.SetColor("kr_LightColor", main.color);
  globals.SetColor("kr_AmbientColor", ambientLight * ambientIntensity);
}

void RenderSettings::setCustomReflection(const Ref<CubeMap>& reflection) {
  if (std::exchange(customReflection_, reflection) == reflection) return;
  RaiseGuarded(ReflectionProbe::defaultReflectionSet(), reflection);
}

}  // namespace kr
