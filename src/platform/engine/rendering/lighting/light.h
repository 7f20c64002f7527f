#pragma once

#include "platform/engine/math/color.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

enum class LightType { Spot, Directional, Point };
constexpr TypeDecl DeclareType(LightType) {
  return DeclareEnum("Engine.LightType", Module::Engine, 3);
}

enum class LightShadows { None, Hard, Soft };
constexpr TypeDecl DeclareType(LightShadows) {
  return DeclareEnum("Engine.LightShadows", Module::Engine, 3);
}

/// Whether a light is to be lit per pixel or per vertex, or the pipeline's choice.
enum class LightRenderMode { Auto, ForcePixel, ForceVertex };
constexpr TypeDecl DeclareType(LightRenderMode) {
  return DeclareEnum("Engine.LightRenderMode", Module::Engine, 3);
}

/// What baking did with a light.
struct LightBakingOutput {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.LightBakingOutput", Module::Engine);

  bool isBaked = false;  ///< Its light is in the lightmaps, so it lights nothing at run time.
};

/// A source of light that shines along its object's forward axis. The pipeline hands shaders one
/// directional light: the sun of the render settings, or else the brightest.
class Light : public Extends<Light, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Light", Module::Engine);
  static void Reflect(MemberTable& members);

  void OnEnable() override;
  void OnDisable() override;

  /// Back to the settings of a new light.
  void Reset();

  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
  float shadowStrength = 1;                   ///< Only kept: the pipeline draws no shadows.
  LightShadows shadows = LightShadows::None;  ///< Only kept, as the strength.
  LightRenderMode renderMode = LightRenderMode::Auto;  ///< Only kept: all lights are per pixel.
  float bounceIntensity = 1;                           ///< Only kept: nothing is baked here.
  /// The layers whose draws it lights.
  int cullingMask = -1;
  LightBakingOutput bakingOutput;
};

}  // namespace kr
