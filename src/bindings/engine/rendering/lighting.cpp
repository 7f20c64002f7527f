#include "bindings/engine/rendering/member_groups.h"
#include "platform/engine/rendering/lighting/lens_flare.h"
#include "platform/engine/rendering/lighting/light_probe_proxy_volume.h"
#include "platform/engine/rendering/lighting/light_probes.h"
#include "platform/engine/rendering/lighting/reflection_probe.h"
#include "platform/engine/rendering/lighting/render_settings.h"
#include "platform/engine/rendering/materials/material.h"

namespace kr {
namespace {

void Describe(Wrap<Light>& w) {
  w.Constructor<>();
  w.Method<&Light::Reset>("Reset");
  w.AutoProperty<&Light::type>("type");
  w.AutoProperty<&Light::color>("color");
  w.AutoProperty<&Light::intensity>("intensity");
  w.AutoProperty<&Light::range>("range");
  w.AutoProperty<&Light::spotAngle>("spotAngle");
  w.AutoProperty<&Light::shadowStrength>("shadowStrength");
  w.AutoProperty<&Light::shadows>("shadows");
  w.AutoProperty<&Light::renderMode>("renderMode");
  w.AutoProperty<&Light::bounceIntensity>("bounceIntensity");
  w.AutoProperty<&Light::cullingMask>("cullingMask");
  w.AutoProperty<&Light::bakingOutput>("bakingOutput");
}

void Describe(Wrap<LightBakingOutput>& w) {
  w.Field<&LightBakingOutput::isBaked>("isBaked");
}

void Describe(Wrap<SphericalHarmonics>& w) {
  using Harmonics = const SphericalHarmonics&;
  w.Method<&SphericalHarmonics::Clear>("Clear");
  w.Method<&SphericalHarmonics::AddAmbientLight>("AddAmbientLight");
  w.Method<&SphericalHarmonics::AddDirectionalLight>("AddDirectionalLight");
  w.Method<&SphericalHarmonics::Evaluate>("Evaluate");
  DescribeEquality(w);
  w.Operator("op_Addition", [](Harmonics left, Harmonics right) { return left + right; });
  w.Operator("op_Multiply", [](Harmonics light, float factor) { return light * factor; });
  w.Operator("op_Multiply", [](float factor, Harmonics light) { return light * factor; });
  w.Indexer<&SphericalHarmonics::Get, &SphericalHarmonics::Set>();
}

void Describe(Wrap<LightProbes>& w) {
  w.Constructor<>();
  w.Method<&LightProbes::SetProbes>("SetProbes");
  w.Method<&LightProbes::Tetrahedralize>("Tetrahedralize");
  w.Method<&LightProbes::Interpolate>("Interpolate");
  w.Property<&LightProbes::count>("count");
  w.Event<&LightProbes::tetrahedralizationCompleted>("tetrahedralizationCompleted");
  w.Event<&LightProbes::needsRetetrahedralization>("needsRetetrahedralization");
}

void Describe(Wrap<LightProbeProxyVolume>& w) {
  w.Constructor<>();
  w.AutoProperty<&LightProbeProxyVolume::size>("size");
  w.AutoProperty<&LightProbeProxyVolume::resolution>("resolution");
}

void Describe(Wrap<ReflectionProbe>& w) {
  w.Constructor<>();
  w.Property<&ReflectionProbe::bounds>("bounds");
  w.AutoProperty<&ReflectionProbe::size>("size");
  w.AutoProperty<&ReflectionProbe::texture>("texture");
  w.Event<&ReflectionProbe::probeChanged>("probeChanged");
  w.Event<&ReflectionProbe::defaultReflectionSet>("defaultReflectionSet");
}

void Describe(Wrap<ReflectionProbeBlendInfo>& w) {
  w.Field<&ReflectionProbeBlendInfo::probe>("probe");
  w.Field<&ReflectionProbeBlendInfo::weight>("weight");
}

void Describe(Wrap<LensFlare>& w) {
  w.Constructor<>();
  w.AutoProperty<&LensFlare::color>("color");
  w.AutoProperty<&LensFlare::brightness>("brightness");
}

template <auto Member>
auto& Setting() {
  return RenderSettings::Get().*Member;
}

void Describe(Wrap<RenderSettings>& w) {
  w.AutoProperty<&Setting<&RenderSettings::sun>>("sun");
  w.AutoProperty<&Setting<&RenderSettings::ambientLight>>("ambientLight");
  w.AutoProperty<&Setting<&RenderSettings::ambientIntensity>>("ambientIntensity");
  w.AutoProperty<&Setting<&RenderSettings::ambientMode>>("ambientMode");
  w.AutoProperty<&Setting<&RenderSettings::ambientSkyColor>>("ambientSkyColor");
  w.AutoProperty<&Setting<&RenderSettings::ambientEquatorColor>>("ambientEquatorColor");
  w.AutoProperty<&Setting<&RenderSettings::ambientGroundColor>>("ambientGroundColor");
  w.AutoProperty<&Setting<&RenderSettings::ambientProbe>>("ambientProbe");
  w.AutoProperty<&Setting<&RenderSettings::subtractiveShadowColor>>("subtractiveShadowColor");
  w.AutoProperty<&Setting<&RenderSettings::fog>>("fog");
  w.AutoProperty<&Setting<&RenderSettings::fogMode>>("fogMode");
  w.AutoProperty<&Setting<&RenderSettings::fogColor>>("fogColor");
  w.AutoProperty<&Setting<&RenderSettings::fogStartDistance>>("fogStartDistance");
  w.AutoProperty<&Setting<&RenderSettings::fogEndDistance>>("fogEndDistance");
  w.AutoProperty<&Setting<&RenderSettings::fogDensity>>("fogDensity");
  w.AutoProperty<&Setting<&RenderSettings::skybox>>("skybox");
  w.AutoProperty<&Setting<&RenderSettings::reflectionIntensity>>("reflectionIntensity");
  w.AutoProperty<&Setting<&RenderSettings::reflectionBounces>>("reflectionBounces");
  w.AutoProperty<&Setting<&RenderSettings::defaultReflectionMode>>("defaultReflectionMode");
  w.AutoProperty<&Setting<&RenderSettings::defaultReflectionResolution>>(
      "defaultReflectionResolution");
  w.AutoProperty<&Setting<&RenderSettings::haloStrength>>("haloStrength");
  w.AutoProperty<&Setting<&RenderSettings::flareStrength>>("flareStrength");
  w.AutoProperty<&Setting<&RenderSettings::flareFadeSpeed>>("flareFadeSpeed");
  w.Property(
      "customReflection", [] { return RenderSettings::Get().customReflection(); },
      [](const Ref<CubeMap>& reflection) {
        RenderSettings::Get().setCustomReflection(reflection);
      });
}

}  // namespace

void AddLightingRows(Rows& rows) {
  rows.Add<Light>(Describe);
  rows.Add<LightBakingOutput>(Describe);
  rows.Add<SphericalHarmonics>(Describe);
  rows.Add<LightProbes>(Describe);
  rows.Add<LightProbeProxyVolume>(Describe);
  rows.Add<ReflectionProbe>(Describe);
  rows.Add<ReflectionProbeBlendInfo>(Describe);
  rows.Add<LensFlare>(Describe);
  rows.Add<RenderSettings>(Describe);
}

}  // namespace kr
