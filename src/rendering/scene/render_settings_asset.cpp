/*
 * Copies the engine's render settings into a component and back. Store and Load share one copying
 * template and differ in the direction, and the custom reflection goes separately in both. Load
 * also runs whenever the component is enabled, so enabling it replaces what was in force.
 */
#include "rendering/scene/render_settings_asset.h"

#include "base/members.h"
#include "platform/engine/rendering/lighting/light.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/services/log.h"

namespace kr {

namespace {

/// For both directions: the component and the engine name these alike.
template <class To, class From>
void CopySettings(To& to, const From& from) {
  // The target comes first. Each line needs a member of the same name on both sides, so a new
  // setting takes a field in the component, a line here and a line in Reflect; if the line here is
  // left out, neither Store nor Load carries it.
  to.fog = from.fog;
  to.fogStartDistance = from.fogStartDistance;
  to.fogEndDistance = from.fogEndDistance;
  // The fog values are all copied whatever the mode is, and so are the ambient ones below, so the
  // copy stays complete if the mode is changed later.
  to.fogMode = from.fogMode;
  to.fogColor = from.fogColor;
  to.fogDensity = from.fogDensity;
  to.ambientMode = from.ambientMode;
  to.ambientSkyColor = from.ambientSkyColor;
  to.ambientEquatorColor = from.ambientEquatorColor;
  to.ambientGroundColor = from.ambientGroundColor;
  to.ambientIntensity = from.ambientIntensity;
  to.ambientLight = from.ambientLight;
  to.subtractiveShadowColor = from.subtractiveShadowColor;
  // The skybox, like the sun below, is held by reference: the component points to the same
  // material and does not keep a copy of its properties.
  to.skybox = from.skybox;
  to.sun = from.sun;
  to.ambientProbe = from.ambientProbe;
  to.reflectionIntensity = from.reflectionIntensity;
  to.reflectionBounces = from.reflectionBounces;
  to.defaultReflectionMode = from.defaultReflectionMode;
  to.defaultReflectionResolution = from.defaultReflectionResolution;
  to.haloStrength = from.haloStrength;
  to.flareStrength = from.flareStrength;
  to.flareFadeSpeed = from.flareFadeSpeed;
}

}  // namespace

// The strings are the names the fields are registered under, apart from the C++ names. Renaming a
// field leaves its string alone, so whatever looks the field up by name still finds it.
void RenderSettingsAsset::Reflect(MemberTable& members) {
  members.Field<&RenderSettingsAsset::fog>("fog");
  members.Field<&RenderSettingsAsset::fogStartDistance>("fogStartDistance");
  members.Field<&RenderSettingsAsset::fogEndDistance>("fogEndDistance");
  members.Field<&RenderSettingsAsset::fogMode>("fogMode");
  members.Field<&RenderSettingsAsset::fogColor>("fogColor");
  members.Field<&RenderSettingsAsset::fogDensity>("fogDensity");
  members.Field<&RenderSettingsAsset::ambientMode>("ambientMode");
  members.Field<&RenderSettingsAsset::ambientSkyColor>("ambientSkyColor");
  members.Field<&RenderSettingsAsset::ambientEquatorColor>("ambientEquatorColor");
  members.Field<&RenderSettingsAsset::ambientGroundColor>("ambientGroundColor");
  members.Field<&RenderSettingsAsset::ambientIntensity>("ambientIntensity");
  members.Field<&RenderSettingsAsset::ambientLight>("ambientLight");
  members.Field<&RenderSettingsAsset::subtractiveShadowColor>("subtractiveShadowColor");
  members.Field<&RenderSettingsAsset::skybox>("skybox");
  members.Field<&RenderSettingsAsset::sun>("sun");
  members.Field<&RenderSettingsAsset::ambientProbe>("ambientProbe");
  members.Field<&RenderSettingsAsset::customReflection>("customReflection");
  members.Field<&RenderSettingsAsset::reflectionIntensity>("reflectionIntensity");
  members.Field<&RenderSettingsAsset::reflectionBounces>("reflectionBounces");
  members.Field<&RenderSettingsAsset::defaultReflectionMode>("defaultReflectionMode");
  members.Field<&RenderSettingsAsset::defaultReflectionResolution>("defaultReflectionResolution");
  members.Field<&RenderSettingsAsset::haloStrength>("haloStrength");
  members.Field<&RenderSettingsAsset::flareStrength>("flareStrength");
  members.Field<&RenderSettingsAsset::flareFadeSpeed>("flareFadeSpeed");
}

void RenderSettingsAsset::Store() {
  CopySettings(*this, RenderSettings::Get());
  // The engine offers this one through a getter and a setter, not a plain member, so the template
  // above cannot copy it.
  customReflection = RenderSettings::Get().customReflection();
  Log::Info("export render settings");
}

void RenderSettingsAsset::Load() {
  // Every value is overwritten, defaults included: a component that was never filled turns fog off
  // and sets the ambient intensity to 0. Nothing here keeps the former settings, so disabling the
  // component does not bring them back.
  CopySettings(RenderSettings::Get(), *this);
  RenderSettings::Get().setCustomReflection(customReflection);
  Log::Info("restore render settings from {}", ToString().text());
}

}  // namespace kr
