#pragma once

#include <array>

#include "platform/engine/rendering/pipeline/pipeline_asset.h"
#include "platform/engine/rendering/textures/texture.h"

namespace kr {

enum class ShadowQuality { Disable, HardOnly, All };
constexpr TypeDecl DeclareType(ShadowQuality) {
  return DeclareEnum("Engine.ShadowQuality", Module::Engine, 3);
}

enum class ShadowResolution { Low, Medium, High, VeryHigh };
constexpr TypeDecl DeclareType(ShadowResolution) {
  return DeclareEnum("Engine.ShadowResolution", Module::Engine, 4);
}

enum class ShadowProjection { CloseFit, StableFit };
constexpr TypeDecl DeclareType(ShadowProjection) {
  return DeclareEnum("Engine.ShadowProjection", Module::Engine, 3);
}

enum class ShadowmaskMode { Shadowmask, DistanceShadowmask };
constexpr TypeDecl DeclareType(ShadowmaskMode) {
  return DeclareEnum("Engine.ShadowmaskMode", Module::Engine, 3);
}

/// How many bones may move each vertex.
enum class SkinWeights { OneBone = 1, TwoBones = 2, FourBones = 4, Unlimited = 255 };
constexpr TypeDecl DeclareType(SkinWeights) {
  return DeclareEnum("Engine.SkinWeights", Module::Engine, 255);
}

enum class ColorSpace { Uninitialized = -1, Gamma, Linear };
constexpr TypeDecl DeclareType(ColorSpace) {
  return DeclareEnum("Engine.ColorSpace", Module::Engine, 3);
}

/// What a game authors about its rendering as a whole: the built-in resource "GraphicsSettings".
class GraphicsSettings : public Extends<GraphicsSettings, DataAsset> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Rendering.GraphicsSettings", Module::Engine);
  static void Reflect(MemberTable& members);

  /// The package's, or the defaults if it has none.
  static Ref<GraphicsSettings> Get();

  int qualityLevel = 4;
  Array<Ref<PipelineAsset>> pipelines;  ///< By quality level.
  Array<String> sortingLayers;          ///< From the back to the front.
};

/// The settings that a quality level holds besides its pipeline asset. Of these, the renderer
/// uses the pixel light count: each draw takes at most that many point and spot lights. The rest
/// are kept for the scripts: there are no shadows, LOD groups or asynchronous uploads here, the
/// device draws with one sample a pixel, and a headless frame waits for no display.
struct QualityLevel {
  String name;
  int pixelLightCount = 4;
  int antiAliasing = 0;  ///< Samples a pixel: 0, 2, 4 or 8.
  ShadowQuality shadows = ShadowQuality::All;
  ShadowResolution shadowResolution = ShadowResolution::Medium;
  float shadowDistance = 40;
  int shadowCascades = 1;  ///< 1, 2 or 4.
  ShadowProjection shadowProjection = ShadowProjection::StableFit;
  float shadowNearPlaneOffset = 3;
  float shadowCascade2Split = 1 / 3.f;
  Vector3 shadowCascade4Split = {1 / 15.f, 3 / 15.f, 7 / 15.f};
  ShadowmaskMode shadowmaskMode = ShadowmaskMode::Shadowmask;
  SkinWeights skinWeights = SkinWeights::FourBones;
  bool softVegetation = false;
  float resolutionScalingFixedDpiFactor = 1;
  bool streamingMipmapsActive = false;
  float streamingMipmapsMemoryBudget = 512;  ///< Megabytes.
  bool enableLodCrossFade = true;
  int maxQueuedFrames = 2;
  int globalTextureMipmapLimit = 0;
  AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
  int vSyncCount = 0;  ///< From 0 to 4.
  float lodBias = 1;
  int maximumLODLevel = 0;
  int particleRaycastBudget = 256;
  int asyncUploadTimeSlice = 2;   ///< Milliseconds a frame, from 1 to 33.
  int asyncUploadBufferSize = 4;  ///< Megabytes, from 2 to 2047.
  bool asyncUploadPersistentBuffer = true;
  bool softParticles = false;
  bool realtimeReflectionProbes = true;
  bool billboardsFaceCameraPosition = true;
};

/// The quality level, from 0 (lowest) to 4, its settings and the pipeline asset of each. A level
/// that the graphics settings give no asset starts with a plain one of its own. Changing a
/// setting changes it for the current level only.
struct QualitySettings {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.QualitySettings", Module::Engine);
  static constexpr int kLevelCount = 5;

  static int level();
  /// A level out of range means the nearest. No change is expensive here, so all are applied.
  static void SetLevel(int level, bool applyExpensiveChanges = true);
  /// Both stop at the ends.
  static void IncreaseLevel(bool applyExpensiveChanges = false);
  static void DecreaseLevel(bool applyExpensiveChanges = false);

  static std::array<String, kLevelCount> names();
  /// This device writes colours as they come and reads them the same way.
  static ColorSpace activeColorSpace() { return ColorSpace::Gamma; }

  /// The current level's settings, which setters change.
  static QualityLevel& current();
  static int pixelLightCount() { return current().pixelLightCount; }
  static void setPixelLightCount(int count);
  static void setAntiAliasing(int samples);
  static void setShadowDistance(float distance);
  static void setShadowCascades(int cascades);
  static void setGlobalTextureMipmapLimit(int limit);
  static void setVSyncCount(int count);
  static void setLodBias(float bias);
  static void setMaximumLODLevel(int level);
  static void setParticleRaycastBudget(int budget);
  static void setAsyncUploadTimeSlice(int milliseconds);
  static void setAsyncUploadBufferSize(int megabytes);

  /// Null once it has been taken away or destroyed.
  static Ref<PipelineAsset> GetPipelineAt(int level);
  static void SetPipelineAt(int level, const Ref<PipelineAsset>& pipeline);
  static Ref<PipelineAsset> pipeline() { return GetPipelineAt(level()); }
  static void setPipeline(const Ref<PipelineAsset>& pipeline) { SetPipelineAt(level(), pipeline); }

  /// What frames are drawn with: the level's asset, or a plain one if it has none.
  static Ref<PipelineAsset> activePipeline();
};

}  // namespace kr
