#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

class CommandBuffer;
class Texture;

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

/// Flags: how a light's light gets into the scene.
enum class LightmapBakeType { Mixed = 1, Baked = 2, Realtime = 4 };
constexpr TypeDecl DeclareType(LightmapBakeType) {
  return DeclareEnum("Engine.LightmapBakeType", Module::Engine, 4);
}

/// How a light that is both baked and lit at run time shares the work.
enum class MixedLightingMode { IndirectOnly, Subtractive, Shadowmask };
constexpr TypeDecl DeclareType(MixedLightingMode) {
  return DeclareEnum("Engine.MixedLightingMode", Module::Engine, 3);
}

/// What baking did with a light.
struct LightBakingOutput {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.LightBakingOutput", Module::Engine);

  bool isBaked = false;  ///< Its light is in the lightmaps, so it lights nothing at run time.
  // Only kept: there are no occlusion probes or shadow masks here.
  int probeOcclusionLightIndex = -1;
  int occlusionMaskChannel = -1;
  LightmapBakeType lightmapBakeType = LightmapBakeType::Realtime;
  MixedLightingMode mixedLightingMode = MixedLightingMode::IndirectOnly;
};

enum class LightShadowResolution { FromQualitySettings = -1, Low, Medium, High, VeryHigh };
constexpr TypeDecl DeclareType(LightShadowResolution) {
  return DeclareEnum("Engine.Rendering.LightShadowResolution", Module::Engine, 4);
}

enum class LightShadowCasterMode { Default, NonLightmappedOnly, Everything };
constexpr TypeDecl DeclareType(LightShadowCasterMode) {
  return DeclareEnum("Engine.LightShadowCasterMode", Module::Engine, 3);
}

/// The outline of a spot light's beam.
enum class LightShape { Cone, Pyramid, Box };
constexpr TypeDecl DeclareType(LightShape) {
  return DeclareEnum("Engine.LightShape", Module::Engine, 3);
}

/// Where in the drawing of a light's shadows its command buffers would run.
enum class LightEvent {
  BeforeShadowMap,
  AfterShadowMap,
  BeforeScreenSpaceMask,
  AfterScreenSpaceMask
};
constexpr TypeDecl DeclareType(LightEvent) {
  return DeclareEnum("Engine.Rendering.LightEvent", Module::Engine, 4);
}

/// Flags: which of the shadow map's passes a light's command buffer is for.
enum class ShadowMapPass { All = 0xff };
constexpr TypeDecl DeclareType(ShadowMapPass) {
  return DeclareEnum("Engine.Rendering.ShadowMapPass", Module::Engine, 255);
}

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

  /// The enabled lights of that type which light the layer.
  static std::vector<Ref<Light>> GetLights(LightType type, int layer);

  /// What it shines with: its colour by its intensity, and tinted by its temperature if it uses
  /// one.
  Color litColor() const;
  /// Of a body that glows at that many kelvins, brightest in its strongest channel; from 1000 to
  /// 40000.
  static Color ColorOfTemperature(float kelvins);

  /// Inside this angle a spot is fully lit, and it fades out towards `spotAngle`. Follows the spot
  /// angle until it is set.
  float innerSpotAngle() const;
  void setInnerSpotAngle(float angle) { innerSpotAngle_ = angle; }

  std::vector<float> layerShadowCullDistances() const;
  /// Takes up to 32; the layers after those given get 0.
  void setLayerShadowCullDistances(std::span<const float> distances);

  /// Kept for the scripts: there are no shadow maps here for them to run around.
  void AddCommandBuffer(LightEvent event, const Ref<CommandBuffer>& buffer,
                        ShadowMapPass passes = ShadowMapPass::All);
  void RemoveCommandBuffer(LightEvent event, const Ref<CommandBuffer>& buffer);
  void RemoveCommandBuffers(LightEvent event);
  void RemoveAllCommandBuffers() { commandBuffers_.clear(); }
  std::vector<Ref<CommandBuffer>> GetCommandBuffers(LightEvent event) const;
  int commandBufferCount() const;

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
  float colorTemperature = 6570;
  bool useColorTemperature = false;
  // Only kept, as the shadows are.
  float shadowBias = 0.05f;
  float shadowNormalBias = 0.4f;
  float shadowNearPlane = 0.2f;
  LightShadowResolution shadowResolution = LightShadowResolution::FromQualitySettings;
  int shadowCustomResolution = -1;
  Matrix4x4 shadowMatrixOverride = Matrix4x4::identity();
  bool useShadowMatrixOverride = false;
  LightShadowCasterMode lightShadowCasterMode = LightShadowCasterMode::Default;
  float shadowAngle = 0;   ///< Of a directional light's baked soft shadows, in degrees.
  float shadowRadius = 0;  ///< Of a point or spot light's baked soft shadows.
  // Only kept: nothing here is drawn through a cookie, an area light or a rendering layer of
  // lights, and culling goes by the range.
  int renderingLayerMask = 1;
  Ref<Texture> cookie;
  float cookieSize = 10;
  LightShape shape = LightShape::Cone;
  Vector2 areaSize = {1, 1};
  LightmapBakeType lightmapBakeType = LightmapBakeType::Realtime;
  Vector4 boundingSphereOverride;
  bool useBoundingSphereOverride = false;

 private:
  std::optional<float> innerSpotAngle_;
  std::array<float, 32> layerShadowCullDistances_ = {};
  std::map<LightEvent, std::vector<Ref<CommandBuffer>>> commandBuffers_;
};

}  // namespace kr
