/*
 * Declares a panel that keeps its open sections, GPU samples and gathered effects and features
 * between draws. What it inspects but does not own, the renderer and the inspector object, is held
 * weakly, so the panel does not keep either alive.
 */
#pragma once

#include <deque>

#include "base/dictionary.h"
#include "platform/engine/rendering/pipeline/pipeline_renderer.h"
#include "platform/engine/rendering/volumes/volume_component.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scripted_behaviour.h"
#include "rendering/panel/render_scale_section.h"
#include "rendering/quality/quality_level.h"

namespace kr {

/// The testers' panel: quality level, GPU time, effects, features, layers, render scale and water.
/// `RenderQualitySetting::ToggleRenderQualityGM` shows and hides it.
class RenderQualityGM : public Extends<RenderQualityGM, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.RenderQualityGM", Module::Rendering);
  /// How many GPU times are averaged.
  static constexpr size_t kTimesCount = 64;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { OnInspectorHierarchyUpdate(); }
  void OnGUI() override;

 private:
  struct OpenSections {
    bool body = false;
    bool postProcesses = false;
    bool features = false;
    bool renderingLayers = false;
    bool renderScale = false;
    bool water = false;
  };

  void RefreshPostProcessSetting();
  void RefreshRenderFeatureSetting();
  void OnInspectorHierarchy();
  void OnInspectorHierarchyUpdate();
  void SwitchTo(int level);
  void ToggleTiming();

  void InitGUI();
  void DrawTopRow();
  void DrawGpuTime();
  void DrawPostProcesses();
  void DrawTiltShift();
  void DrawFeatures();

  int size_ = 48;  ///< Of the font, in pixels.
  // Unknown until the first `OnGUI`, which then applies the current level.
  EnQualityLevel level_ = EnQualityLevel::Unknown;
  // In milliseconds, oldest first.
  std::deque<float> times_;
  OpenSections open_;
  // Made once and refilled, so it is not null, while `features_` is replaced as a whole and may
  // be.
  DictionaryRef<String, Ref<VolumeComponent>> postProcesses_ =
      New<Dictionary<String, Ref<VolumeComponent>>>();
  DictionaryRef<String, Ref<RendererFeature>> features_;
  // The renderer that `features_` was read from; the two must change together.
  WeakRef<PipelineRenderer> featuresOf_;
  RenderScaleSection renderScale_;
  // Empty before the first opening and again once the object is destroyed.
  WeakRef<GameObject> inspector_;
};

}  // namespace kr
