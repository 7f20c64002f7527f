/*
 * Switches between quality levels and answers what the enabled settings need at the moment. A
 * switch sets the engine's level, runs the switchers and only then records the level as current;
 * one shared service holds this state and the panel. The require queries ask the registers of
 * RenderStateRegisterCenter, and the camera registers in turn call UpdateMainCameraState, which
 * weighs those answers against the pipeline asset.
 */
#include "rendering/quality/render_quality_setting.h"

#include <optional>

#include "base/scope_exit.h"
#include "base/service.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"
#include "platform/engine/scene/game_object.h"
#include "rendering/panel/render_quality_gm.h"
#include "rendering/quality/quality_setting_switcher.h"
#include "rendering/quality/render_state_register_center.h"

namespace kr {

namespace {

struct QualityState {
  EnQualityLevel current = EnQualityLevel::Unknown;
  // Has a value only while a switch runs, which keeps "no switch" distinct from a switch to any
  // number, `Unknown` included.
  std::optional<EnQualityLevel> switchingTo;
  Ref<Behaviour> panel;
};

CameraOption OnIf(bool condition) {
  return condition ? CameraOption::On : CameraOption::Off;
}

/// The first of the scenes' panels, with the others disabled; else a new, disabled one.
Ref<Behaviour> FindOrMakePanel() {
  const Type& type = TypeOf<RenderQualityGM>();
  const Array<Ref<EngineObject>> panels = EngineObject::FindObjectsOfType(type);
  for (int i = 1; i < panels.length(); ++i) Cast<Behaviour>(panels[i])->setEnabled(false);
  if (panels.length() > 0) return Cast<Behaviour>(panels[0]);

  const Ref<Behaviour> panel = Cast<Behaviour>(GameObject::Create()->AddComponent(type));
  panel->setEnabled(false);
  return panel;
}

}  // namespace

void RenderQualitySetting::SwitchQualityLevel(EnQualityLevel level, bool applyExpensiveChanges) {
  QualityState& state = Service<QualityState>();
  // Keeping the outer level lets switches nest. If a switch to 2 is under way and a switcher
  // starts one to 1, levelInEffect gives 1 inside it and 2 again afterwards, and the outer switch,
  // finishing last, leaves 2 as current.
  const std::optional<EnQualityLevel> outer = std::exchange(state.switchingTo, level);
  // This also runs when a step below throws; `current` then keeps its earlier value.
  const ScopeExit finish = [&] { state.switchingTo = outer; };

  // The engine goes first, so the switchers run with its new level already set.
  QualitySettings::SetLevel(static_cast<int>(level), applyExpensiveChanges);
  QualitySettingSwitcherCenter::Switch(level);
  state.current = level;
}

void RenderQualitySetting::EnsureLevelChosen() {
  const QualityState& state = Service<QualityState>();
  // During the first switch `current` is still `Unknown`; the second test stops a call made from
  // inside it from starting another.
  if (state.current != EnQualityLevel::Unknown || state.switchingTo) return;
  SwitchQualityLevel(EnQualityLevel(QualitySettings::level()), true);
}

EnQualityLevel RenderQualitySetting::currentLevel() {
  return Service<QualityState>().current;
}

EnQualityLevel RenderQualitySetting::levelInEffect() {
  return Service<QualityState>().switchingTo.value_or(currentLevel());
}

int RenderQualitySetting::deviceLevel() {
  // Engine level 0 gives 1, which isLowDevice counts as low; level 1 gives 2, which it does not.
  return QualitySettings::level() + 1;
}

bool RenderQualitySetting::requireDepthTexture() {
  return RenderStateRegisterCenter::Get().depthTexture->valid();
}

bool RenderQualitySetting::requireDepthNormalTexture() {
  return RenderStateRegisterCenter::Get().depthNormalTexture->valid();
}

bool RenderQualitySetting::requireOpaqueTexture() {
  return RenderStateRegisterCenter::Get().opaqueTexture->valid();
}

bool RenderQualitySetting::requirePostProcess() {
  return RenderStateRegisterCenter::Get().postProcess->valid();
}

Ref<PipelineAsset> RenderQualitySetting::renderPipelineAsset() {
  return QualitySettings::activePipeline();
}

Ref<PipelineRenderer> RenderQualitySetting::scriptableRenderer() {
  return renderPipelineAsset()->defaultRenderer();
}

void RenderQualitySetting::UpdateMainCameraState() {
  const Ref<Camera> camera = Camera::main();
  const Ref<PerCameraData> data = camera ? camera->GetComponent<PerCameraData>() : nullptr;
  if (!data) return;

  const Ref<PipelineAsset> asset = renderPipelineAsset();
  // Each option is written whether on or off, so a need that has ended is switched off too.
  data->depthTextureOption = OnIf(asset->requiresDepthTexture && requireDepthTexture());
  data->opaqueTextureOption = OnIf(asset->requiresOpaqueTexture && requireOpaqueTexture());
  data->renderPostProcessing = asset->supportsPostProcessing && requirePostProcess();
}

void RenderQualitySetting::ToggleRenderQualityGM() {
  Ref<Behaviour>& panel = Service<QualityState>().panel;
  if (!panel) panel = FindOrMakePanel();
  // A panel just made is disabled, so the first call shows it; one found enabled in a scene is
  // hidden instead.
  panel->setEnabled(!panel->enabled());
}

}  // namespace kr
