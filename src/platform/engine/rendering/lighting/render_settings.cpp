/*
 * Turns the scene's environment settings into the global shader properties that materials fall
 * back on. `Publish` picks one directional light from those it is given, then writes that light,
 * the fog and the ambient light. The settings are one shared service object, and a change to them
 * reaches the shaders only at the next `Publish`. A new custom reflection is instead announced at
 * once to the listeners kept by `ReflectionProbe`.
 */
#include "platform/engine/rendering/lighting/render_settings.h"

#include <algorithm>

#include "base/service.h"
#include "platform/engine/math/math.h"
#include "platform/engine/rendering/lighting/light.h"
#include "platform/engine/rendering/lighting/reflection_probe.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/services/log.h"

namespace kr {

namespace {

float Brightness(Color color) {
  return std::max({color.r, color.g, color.b});
}

/// One formula serves every mode in the shaders: a linear ramp by distance, and two exponential
/// falloffs. All zero, which is also what a shader sees before anything is published, is no fog.
Vector4 FogParameters(bool isOn, FogMode mode, float start, float end, float density) {
  if (!isOn) return {};
  switch (mode) {
    case FogMode::Linear: {
      // The lower limit avoids a division by zero when both distances are equal, and a reversed
      // ramp when the end lies before the start. A start of 20 and an end of 100 give 0.0125 and
      // -0.25, so the ramp is 0 at distance 20 and 1 at 100.
      const float span = std::max(end - start, Math::kTolerance);
      return {1 / span, -start / span, 0, 0};
    }
    case FogMode::Exponential:
      return {0, 0, density, 0};
    case FogMode::ExponentialSquared:
      return {0, 0, 0, density};
  }
  return {};
}

/// The ambient light from above, from the side and from below, and the probe's coefficients.
struct Ambient {
  Color sky;
  Color equator;
  Color ground;
  SphericalHarmonics probe;
};

// Every mode writes all four properties, so nothing from a mode used before is left in the
// globals.
void PublishAmbient(const Ambient& ambient, float intensity) {
  PropertySheet& globals = Shader::globals();
  globals.SetColor("kr_AmbientSky", ambient.sky * intensity);
  globals.SetColor("kr_AmbientEquator", ambient.equator * intensity);
  globals.SetColor("kr_AmbientGround", ambient.ground * intensity);
  std::array<Vector4, SphericalHarmonics::kCoefficients> probe = {};
  for (int i = 0; i < SphericalHarmonics::kCoefficients; ++i) {
    // The coefficients are stored channel by channel, but the shader gets one vector for each
    // coefficient, with red, green and blue in x, y and z.
    probe[i] = Vector4{ambient.probe.Get(0, i), ambient.probe.Get(1, i), ambient.probe.Get(2, i)} *
               intensity;
  }
  globals.SetVectorArray("kr_AmbientProbe", probe);
}

}  // namespace

RenderSettings& RenderSettings::Get() {
  return Service<RenderSettings>();
}

void RenderSettings::Publish(std::span<const VisibleLight> lights) const {
  VisibleLight main;
  for (const VisibleLight& light : lights) {
    if (light.type != LightType::Directional) continue;
    // The chosen sun wins however dim it is and ends the search. Without it in the list the
    // brightest directional light wins, and of equally bright ones the first, as the comparison is
    // strict.
    const bool isSun = sun && light.lightId == sun->instanceId();
    if (isSun || Brightness(light.color) > Brightness(main.color)) main = light;
    if (isSun) break;
  }

  PropertySheet& globals = Shader::globals();
  // A light shines along its forward axis, so its back axis, turned into the world, points towards
  // it.
  const Vector3 towardsLight = main.localToWorld.MultiplyVector(Vector3::back()).normalized();
  globals.SetVector("kr_LightDirection", Vector4::From(towardsLight));
  // The culling knows only colour and intensity; the light itself may also have a temperature.
  const Ref<Light> mainLight = main.lightId != 0 ? main.light() : nullptr;
  globals.SetColor("kr_LightColor", mainLight ? mainLight->litColor() : main.color);
  globals.SetColor("kr_FogColor", fogColor);
  globals.SetVector("kr_FogParameters",
                    FogParameters(fog, fogMode, fogStartDistance, fogEndDistance, fogDensity));

  const Color none = Color::black();
  switch (ambientMode) {
    case AmbientMode::Flat:
      return PublishAmbient({ambientLight, ambientLight, ambientLight}, ambientIntensity);
    case AmbientMode::Gradient:
      return PublishAmbient({ambientSkyColor, ambientEquatorColor, ambientGroundColor},
                            ambientIntensity);
    case AmbientMode::Skybox:
      // A probe with nothing in it falls back to the sky colour from all three sides. A filled one
      // goes out with black colours, so that the ambient light is not counted twice.
      if (ambientProbe == SphericalHarmonics()) {
        return PublishAmbient({ambientSkyColor, ambientSkyColor, ambientSkyColor},
                              ambientIntensity);
      }
      return PublishAmbient({none, none, none, ambientProbe}, ambientIntensity);
  }
}

void RenderSettings::PublishNoFog() {
  Shader::globals().SetVector("kr_FogParameters", {});
}

void RenderSettings::setCustomReflection(const Ref<CubeMap>& reflection) {
  // The new reflection is stored before the comparison, so listeners already read it from the
  // settings. Setting the same one again raises nothing.
  if (std::exchange(customReflection_, reflection) == reflection) return;
  RaiseGuarded(ReflectionProbe::defaultReflectionSet(), reflection);
}

}  // namespace kr
