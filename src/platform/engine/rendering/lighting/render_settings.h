#pragma once

#include "platform/engine/rendering/commands/culling_records.h"
#include "platform/engine/rendering/lighting/spherical_harmonics.h"
#include "platform/engine/rendering/textures/cube_map.h"

namespace kr {

enum class FogMode { Linear, Exponential, ExponentialSquared };
constexpr TypeDecl DeclareType(FogMode) {
  return DeclareEnum("Engine.FogMode", Module::Engine, 3);
}

enum class AmbientMode { Flat, Gradient, Skybox };
constexpr TypeDecl DeclareType(AmbientMode) {
  return DeclareEnum("Engine.Rendering.AmbientMode", Module::Engine, 3);
}

enum class DefaultReflectionMode { Skybox, Custom };
constexpr TypeDecl DeclareType(DefaultReflectionMode) {
  return DeclareEnum("Engine.Rendering.DefaultReflectionMode", Module::Engine, 3);
}

/// The scene's environment. Shaders get the sun, the ambient light and the fog; the sky, the
/// reflections, the shadow colour and the flares are stored.
struct RenderSettings {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.RenderSettings", Module::Engine);

  static RenderSettings& Get();

  /// Gives shaders the ambient light, the fog and the main one of these lights.
  void Publish(std::span<const VisibleLight> lights) const;
  /// Until the next `Publish`, for what is drawn over the screen rather than in the world.
  static void PublishNoFog();

  const Ref<CubeMap>& customReflection() const { return customReflection_; }
  /// Raises `ReflectionProbe::defaultReflectionSet`.
  void setCustomReflection(const Ref<CubeMap>& reflection);

  Ref<Light> sun;
  Color ambientLight = {0.2f, 0.2f, 0.2f, 1};
  float ambientIntensity = 1;

  AmbientMode ambientMode = AmbientMode::Flat;
  Color ambientSkyColor = Color::gray();
  Color ambientEquatorColor = Color::gray();
  Color ambientGroundColor = Color::black();
  SphericalHarmonics ambientProbe;
  Color subtractiveShadowColor = Color::gray();
  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor = Color::gray();
  float fogStartDistance = 0;
  float fogEndDistance = 100;
  float fogDensity = 0;
  Ref<Material> skybox;
  float reflectionIntensity = 1;
  int reflectionBounces = 1;
  DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
  int defaultReflectionResolution = 128;
  float haloStrength = 0;
  float flareStrength = 1;
  float flareFadeSpeed = 1;

 private:
  Ref<CubeMap> customReflection_;
};

}  // namespace kr
