#pragma once

#include "platform/engine/rendering/lighting/render_settings.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

/// Keeps a scene's fog, ambient light, sky and reflections, and puts them in force when enabled.
class RenderSettingsAsset : public Extends<RenderSettingsAsset, Behaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.RenderSettingsAsset", Module::Rendering);
  static void Reflect(MemberTable& members);

  /// Takes over the settings that are in force.
  void Store();
  void Load();

  void OnEnable() override { Load(); }

  bool fog = false;
  float fogStartDistance = 0;
  float fogEndDistance = 0;
  FogMode fogMode = FogMode::Linear;
  Color fogColor;
  float fogDensity = 0;
  AmbientMode ambientMode = AmbientMode::Flat;
  Color ambientSkyColor;
  Color ambientEquatorColor;
  Color ambientGroundColor;
  float ambientIntensity = 0;
  Color ambientLight;
  Color subtractiveShadowColor;
  Ref<Material> skybox;
  Ref<Light> sun;
  SphericalHarmonics ambientProbe;
  float reflectionIntensity = 0;
  int reflectionBounces = 0;
  DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
  int defaultReflectionResolution = 0;
  float haloStrength = 0;
  float flareStrength = 0;
  float flareFadeSpeed = 0;
  Ref<CubeMap> customReflection;
};

}  // namespace kr
