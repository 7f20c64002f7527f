/*
 * Registers the lighting types with the script binding tables, so that scripts can reach lights,
 * light probes, reflection probes, lens flares and the global render settings. AddLightingRows is
 * the way in: for each type it passes Describe to Rows, and the Wrap<T> parameter picks the
 * overload. An overload ties script signatures to member pointers, or to small lambdas where a
 * pointer does not fit. The long lists for Light and ReflectionProbe are split into helpers that
 * fill the same Wrap. RenderSettings is handled without an instance: its properties call
 * RenderSettings::Get() at the moment of access.
 */
#include "bindings/engine/rendering/member_groups.h"
#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/lighting/lens_flare.h"
#include "platform/engine/rendering/lighting/light_probe_proxy_volume.h"
#include "platform/engine/rendering/lighting/light_probes.h"
#include "platform/engine/rendering/lighting/reflection_probe.h"
#include "platform/engine/rendering/lighting/render_settings.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/textures/render_texture.h"

namespace kr {
namespace {

void DescribeCommandBuffers(Wrap<Light>& w) {
  // A member pointer carries no default arguments, so the form without passes needs a lambda, in
  // which the compiler fills in the default. Binding &Light::AddCommandBuffer directly, as the
  // next row does, makes all three arguments necessary.
  w.Method("AddCommandBuffer(lightEvent, buffer)",
           [](Light& self, LightEvent event, const Ref<CommandBuffer>& buffer) {
             self.AddCommandBuffer(event, buffer);
           });
  w.Method<&Light::AddCommandBuffer>("AddCommandBuffer(lightEvent, buffer, passes)");
  w.Method<&Light::RemoveCommandBuffer>("RemoveCommandBuffer(lightEvent, buffer)");
  w.Method<&Light::RemoveCommandBuffers>("RemoveCommandBuffers(lightEvent)");
  w.Method<&Light::RemoveAllCommandBuffers>("RemoveAllCommandBuffers");
  w.Method<&Light::GetCommandBuffers>("GetCommandBuffers(lightEvent)");
  // Registered with a getter alone, so a script can read the count but has no way to assign it.
  w.Property<&Light::commandBufferCount>("commandBufferCount");
}

// AutoProperty takes one pointer for the whole property. Property takes a getter and, if scripts
// may write, a setter, which is the form to use when an assignment has to run code.
void DescribeShadows(Wrap<Light>& w) {
  w.AutoProperty<&Light::shadowBias>("shadowBias");
  w.AutoProperty<&Light::shadowNormalBias>("shadowNormalBias");
  w.AutoProperty<&Light::shadowNearPlane>("shadowNearPlane");
  w.AutoProperty<&Light::shadowResolution>("shadowResolution");
  w.AutoProperty<&Light::shadowCustomResolution>("shadowCustomResolution");
  w.AutoProperty<&Light::shadowMatrixOverride>("shadowMatrixOverride");
  w.AutoProperty<&Light::useShadowMatrixOverride>("useShadowMatrixOverride");
  w.AutoProperty<&Light::lightShadowCasterMode>("lightShadowCasterMode");
  w.AutoProperty<&Light::shadowAngle>("shadowAngle");
  w.AutoProperty<&Light::shadowRadius>("shadowRadius");
  // A script assigns the whole set of distances at once, and its length is not checked at this
  // level. The getter lambda returns by value even if the accessor gives a reference, so no C++
  // reference into the Light leaves through it.
  w.Property(
      "layerShadowCullDistances", [](Light& self) { return self.layerShadowCullDistances(); },
      [](Light& self, const std::vector<float>& distances) {
        self.setLayerShadowCullDistances(distances);
      });
}

// The two helpers add their rows to the same w in the middle of this list. A member therefore
// belongs in just one of the three functions; a second row with the same signature would register
// it twice.
void Describe(Wrap<Light>& w) {
  w.Constructor<>();
  w.Method<&Light::Reset>("Reset");
  w.Static<&Light::GetLights>("GetLights(type, layer)");
  DescribeCommandBuffers(w);
  // Bound as a getter and setter pair, unlike spotAngle below, so assignments from scripts pass
  // through setInnerSpotAngle.
  w.Property<&Light::innerSpotAngle, &Light::setInnerSpotAngle>("innerSpotAngle");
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
  w.AutoProperty<&Light::colorTemperature>("colorTemperature");
  w.AutoProperty<&Light::useColorTemperature>("useColorTemperature");
  DescribeShadows(w);
  w.AutoProperty<&Light::renderingLayerMask>("renderingLayerMask");
  w.AutoProperty<&Light::cookie>("cookie");
  w.AutoProperty<&Light::cookieSize>("cookieSize");
  w.AutoProperty<&Light::shape>("shape");
  w.AutoProperty<&Light::areaSize>("areaSize");
  w.AutoProperty<&Light::lightmapBakeType>("lightmapBakeType");
  w.AutoProperty<&Light::boundingSphereOverride>("boundingSphereOverride");
  w.AutoProperty<&Light::useBoundingSphereOverride>("useBoundingSphereOverride");
}

// Each row binds a data member directly, with no accessor in between. Nothing here compares one
// field with another, so a script can set occlusionMaskChannel while isBaked is false.
void Describe(Wrap<LightBakingOutput>& w) {
  w.Field<&LightBakingOutput::isBaked>("isBaked");
  w.Field<&LightBakingOutput::probeOcclusionLightIndex>("probeOcclusionLightIndex");
  w.Field<&LightBakingOutput::occlusionMaskChannel>("occlusionMaskChannel");
  w.Field<&LightBakingOutput::lightmapBakeType>("lightmapBakeType");
  w.Field<&LightBakingOutput::mixedLightingMode>("mixedLightingMode");
}

void Describe(Wrap<SphericalHarmonics>& w) {
  using Harmonics = const SphericalHarmonics&;
  w.Method<&SphericalHarmonics::Clear>("Clear");
  w.Method<&SphericalHarmonics::AddAmbientLight>("AddAmbientLight(color)");
  w.Method<&SphericalHarmonics::AddDirectionalLight>("AddDirectionalLight(direction, color)");
  w.Method<&SphericalHarmonics::Evaluate>("Evaluate(normal)");
  // Adds both forms of Equals, GetHashCode and the two equality operators, so SphericalHarmonics
  // must support ==, != and HashValue. Equal values need equal hashes, or hash-based lookups would
  // miss them. The form of Equals that takes an object gives false for null and for an object of
  // another type.
  DescribeEquality(w);
  w.Operator("op_Addition(left, right)",
             [](Harmonics left, Harmonics right) { return left + right; });
  w.Operator("op_Multiply(light, factor)",
             [](Harmonics light, float factor) { return light * factor; });
  // Both operand orders rest on one C++ operator: 2 * light arrives here with factor 2 and is
  // computed as light * 2, so the order makes no difference to the result.
  w.Operator("op_Multiply(factor, light)",
             [](float factor, Harmonics light) { return light * factor; });
  // Get and Set must agree on the order, channel first and coefficient second, or a value written
  // at [0, 2] would not be read back from there.
  w.Indexer<&SphericalHarmonics::Get, &SphericalHarmonics::Set>("[channel, coefficient]");
}

void Describe(Wrap<LightProbes>& w) {
  w.Constructor<>();
  w.Method<&LightProbes::SetProbes>("SetProbes(positions, light)");
  w.Method<&LightProbes::Tetrahedralize>("Tetrahedralize");
  w.Method<&LightProbes::Interpolate>("Interpolate(position)");
  // Starts no task of its own: it calls the same Tetrahedralize as the row above and returns when
  // that call does.
  w.Method("TetrahedralizeAsync", [](LightProbes& self) { self.Tetrahedralize(); });
  w.Property<&LightProbes::count>("count");
  w.Property<&LightProbes::positions>("positions");
  // Unlike count and positions, which have getters only, the light values can be assigned on their
  // own. Their number is not compared with count at this level.
  w.Property(
      "bakedProbes", [](LightProbes& self) { return self.bakedProbes(); },
      [](LightProbes& self, const std::vector<SphericalHarmonics>& light) {
        self.setBakedProbes(light);
      });
  w.Event<&LightProbes::tetrahedralizationCompleted>("tetrahedralizationCompleted");
  w.Event<&LightProbes::needsRetetrahedralization>("needsRetetrahedralization");
}

void Describe(Wrap<LightProbeProxyVolume>& w) {
  w.Constructor<>();
  w.AutoProperty<&LightProbeProxyVolume::size>("size");
  w.AutoProperty<&LightProbeProxyVolume::resolution>("resolution");
  w.AutoProperty<&LightProbeProxyVolume::originCustom>("originCustom");
  w.AutoProperty<&LightProbeProxyVolume::probeDensity>("probeDensity");
  w.AutoProperty<&LightProbeProxyVolume::refreshMode>("refreshMode");
  w.Property<&LightProbeProxyVolume::boundsGlobal>("boundsGlobal");
  // The per-axis resolutions have explicit setters, so a write to one axis runs code in the class
  // rather than going through AutoProperty as resolution does.
  w.Property<&LightProbeProxyVolume::gridResolutionX, &LightProbeProxyVolume::setGridResolutionX>(
      "gridResolutionX");
  w.Property<&LightProbeProxyVolume::gridResolutionY, &LightProbeProxyVolume::setGridResolutionY>(
      "gridResolutionY");
  w.Property<&LightProbeProxyVolume::gridResolutionZ, &LightProbeProxyVolume::setGridResolutionZ>(
      "gridResolutionZ");
  w.AutoProperty<&LightProbeProxyVolume::boundingBoxMode>("boundingBoxMode");
  w.Property<&LightProbeProxyVolume::isFeatureSupported>("isFeatureSupported");
}

// Adds further ReflectionProbe rows to the w that Describe passes in. It has no entry in
// AddLightingRows, so the call from Describe is what makes these members visible to scripts.
void DescribeCapture(Wrap<ReflectionProbe>& w) {
  w.AutoProperty<&ReflectionProbe::clearFlags>("clearFlags");
  w.AutoProperty<&ReflectionProbe::backgroundColor>("backgroundColor");
  w.AutoProperty<&ReflectionProbe::cullingMask>("cullingMask");
  w.AutoProperty<&ReflectionProbe::nearClipPlane>("nearClipPlane");
  w.AutoProperty<&ReflectionProbe::farClipPlane>("farClipPlane");
  w.AutoProperty<&ReflectionProbe::mode>("mode");
  w.AutoProperty<&ReflectionProbe::refreshMode>("refreshMode");
  w.AutoProperty<&ReflectionProbe::timeSlicingMode>("timeSlicingMode");
  w.AutoProperty<&ReflectionProbe::hdr>("hdr");
  w.AutoProperty<&ReflectionProbe::shadowDistance>("shadowDistance");
  w.AutoProperty<&ReflectionProbe::bakedTexture>("bakedTexture");
  w.AutoProperty<&ReflectionProbe::customBakedTexture>("customBakedTexture");
}

void Describe(Wrap<ReflectionProbe>& w) {
  w.Constructor<>();
  w.Method<&ReflectionProbe::RenderProbe>("RenderProbe");
  w.Method<&ReflectionProbe::IsFinishedRendering>("IsFinishedRendering(renderId)");
  w.Method<&ReflectionProbe::Reset>("Reset");
  // Blending draws into a cube render texture, which cannot be made here.
  w.Static("BlendCubemap(source, target, blend, result)",
           [](const Ref<Texture>&, const Ref<Texture>&, float, const Ref<RenderTexture>&) {
             // None of the four arguments is read, which is why they have no names: result stays
             // as it was, and the script gets false whatever it passes.
             return false;
           });
  w.Property<&ReflectionProbe::bounds>("bounds");
  w.Property<&ReflectionProbe::defaultTexture>("defaultTexture");
  // The quoted text is the name that scripts see, and it need not match the C++ one: here the
  // accessor says Hdr and the script member HDR. Editing the string would rename the member for
  // scripts.
  w.Property<&ReflectionProbe::defaultTextureHdrDecodeValues>("defaultTextureHDRDecodeValues");
  w.Property<&ReflectionProbe::textureHdrDecodeValues>("textureHDRDecodeValues");
  w.Property<&ReflectionProbe::resolution, &ReflectionProbe::setResolution>("resolution");
  w.AutoProperty<&ReflectionProbe::size>("size");
  w.AutoProperty<&ReflectionProbe::texture>("texture");
  w.AutoProperty<&ReflectionProbe::center>("center");
  w.AutoProperty<&ReflectionProbe::importance>("importance");
  w.AutoProperty<&ReflectionProbe::blendDistance>("blendDistance");
  w.AutoProperty<&ReflectionProbe::intensity>("intensity");
  w.AutoProperty<&ReflectionProbe::boxProjection>("boxProjection");
  DescribeCapture(w);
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
  w.AutoProperty<&LensFlare::fadeSpeed>("fadeSpeed");
}

// Turns a data member of RenderSettings into a function without arguments, whose address can be a
// template argument of AutoProperty. For example, &Setting<&RenderSettings::fog> is a function
// that returns a reference to fog in the object from Get(). The auto& matters: with plain auto the
// function would return a copy, and a write to it would never reach the settings.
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
  // customReflection is read and written through methods, so it cannot use Setting, which needs a
  // data member. The lambdas capture nothing and call Get() when the script touches the property,
  // not when the rows are built.
  const auto reflection = [] { return RenderSettings::Get().customReflection(); };
  const auto setReflection = [](const Ref<CubeMap>& reflection) {
    RenderSettings::Get().setCustomReflection(reflection);
  };
  // Two script names for one setting: both rows share the same getter and setter, so neither holds
  // a value of its own.
  w.Property("customReflection", reflection, setReflection);
  w.Property("customReflectionTexture", reflection, setReflection);
}

}  // namespace

// Describe names a whole set of overloads, and the type given to Add selects the one for Wrap<T>.
// A type without an overload does not compile, but an overload without a row here is just left
// unregistered, so a new type needs both.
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
