#pragma once

#include "base/ref.h"
#include "rendering/quality/quality_level.h"

namespace kr {

class PipelineAsset;
class PipelineRenderer;

/// The scripts' hold on the quality level, and on what the enabled settings require at it.
struct RenderQualitySetting {
  static constexpr TypeDecl kType =
      DeclareStaticClass("Korvalith.Rendering.RenderQualitySetting", Module::Rendering);

  /// Sets the engine's level, then switches every enabled switcher. Any number is passed on.
  static void SwitchQualityLevel(EnQualityLevel level, bool applyExpensiveChanges);
  /// Switches to the engine's level unless there has been a switch.
  static void EnsureLevelChosen();

  /// The level of the last finished switch; `Unknown` before the first.
  static EnQualityLevel currentLevel();
  /// The same, but during a switch its level already.
  static EnQualityLevel levelInEffect();

  /// The engine's level, counted from 1.
  static int deviceLevel();
  static bool isLowDevice() { return deviceLevel() < 2; }

  static bool requireDepthTexture();
  static bool requireDepthNormalTexture();
  static bool requireOpaqueTexture();
  static bool requirePostProcess();

  static Ref<PipelineAsset> renderPipelineAsset();
  /// That asset's default renderer.
  static Ref<PipelineRenderer> scriptableRenderer();

  /// Gives the main camera what is both required and offered by the pipeline asset, and no more.
  static void UpdateMainCameraState();

  /// Shows or hides the render panel, which the first call finds or makes.
  static void ToggleRenderQualityGM();
};

}  // namespace kr
