/*
 * Draws an immediate-mode debug panel and applies each choice directly to the live rendering
 * objects. `OnGUI` sizes the font, draws the top row and, while the body is open, the sections
 * whose flags are set in `open_`. Effects and renderer features are gathered into dictionaries
 * beforehand, and the toggles write through the references held there. The effects are gathered
 * again when their section is opened or closed, the features when the current renderer changes.
 */
#include "rendering/panel/render_quality_gm.h"

#include <fmt/core.h>
#include <numeric>

#include "base/arithmetic.h"
#include "base/box.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"
#include "platform/engine/rendering/volumes/volume.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/screen.h"
#include "platform/engine/ui/canvas/canvas_scaler.h"
#include "platform/packages/inspector/object_inspector.h"
#include "rendering/config/rendering_layer_mask.h"
#include "rendering/objects/scriptable_renderer_extensions.h"
#include "rendering/panel/render_timing.h"
#include "rendering/quality/render_quality_setting.h"

namespace kr {

namespace {

/// A keyword that is on switches a feature of the water off. The labels say what a click does.
struct WaterKeyword {
  // With the keyword off, the toggle shows `on`, the label for switching the effect off; with it
  // on, it shows `off`, which offers the effect back.
  const char* keyword;
  const char* on;
  const char* off;
};

constexpr WaterKeyword kWaterKeywords[] = {
    {"_PERFORMANCE_CAUSTICS_OFF", "关闭焦散", "开启焦散"},
    {"_PERFORMANCE_DISTORTION_OFF", "关闭扰动", "开启扰动"},
    {"_PERFORMANCE_FOAM_OFF", "关闭白沫", "开启白沫"},
    {"_PERFORMANCE_FRESNEL_OFF", "关闭菲涅尔", "开启菲涅尔"},
    {"_PERFORMANCE_SPECULAR_OFF", "关闭高光", "开启高光"},
    {"_PERFORMANCE_SSS_OFF", "关闭次表面散射", "开启次表面散射"},
};

/// True when it has just been opened or closed.
bool SectionButton(const std::string& title, bool& isOpen) {
  const bool pressed = Gui::Button(title);
  if (pressed) isOpen = !isOpen;
  return pressed;
}

/// Returns the state as the user has left it.
bool SwitchRow(const String& name, bool isActive) {
  const GuiGroup row(GuiGroup::Direction::Row);
  Gui::TextField(isActive ? "√" : "×");
  return Gui::Button(name.text()) ? !isActive : isActive;
}

Ref<PipelineRenderer> CurrentRenderer() {
  // The renderer is asked for only when a pipeline asset exists; callers must expect null.
  return RenderQualitySetting::renderPipelineAsset() ? RenderQualitySetting::scriptableRenderer()
                                                     : nullptr;
}

void DrawRenderingLayers() {
  for (int layer = 0; layer < RenderingLayerMask::kLayerCount; ++layer) {
    Gui::Label(fmt::format("{}: {}", layer, RenderingLayerMask::LayerToName(layer).text()));
  }
}

void DrawWaterKeywords() {
  for (const auto& [keyword, on, off] : kWaterKeywords) {
    const bool isOn = Shader::IsKeywordEnabled(keyword);
    Shader::SetKeyword(keyword, Gui::Toggle(isOn, isOn ? off : on));
  }
}

}  // namespace

void RenderQualityGM::Start() {
  constexpr int kUnlimited = 999;
  Application::setTargetFrameRate(kUnlimited);
}

void RenderQualityGM::OnEnable() {
  Gui::Start();
  RefreshPostProcessSetting();
  RefreshRenderFeatureSetting();
  renderScale_.RefreshRenderTextureScaleSetting();
}

void RenderQualityGM::OnDisable() {
  // `OnEnable` gathers the features again, so dropping them here lasts only while the panel is
  // disabled.
  features_ = nullptr;
  // Shader keywords are global and would outlast the panel. All the listed ones go off, including
  // any that were on before it opened.
  for (const WaterKeyword& entry : kWaterKeywords) Shader::DisableKeyword(entry.keyword);
}

void RenderQualityGM::OnGUI() {
  // Must come first: the spacing and slider widths below are multiples of `size_`.
  InitGUI();
  // Happens on the first draw only, since `SwitchTo` replaces Unknown; the level already in use is
  // applied through the same path as a click.
  if (level_ == EnQualityLevel::Unknown) SwitchTo(QualitySettings::level());

  Gui::Space(2.f * size_);
  DrawTopRow();
  // Tested after the top row, which holds the toggle, so closing the body takes effect in this
  // same call. The section flags keep their values for the next opening.
  if (!open_.body) return;
  DrawGpuTime();

  if (SectionButton("post processes", open_.postProcesses)) RefreshPostProcessSetting();
  if (open_.postProcesses && RenderQualitySetting::requirePostProcess()) DrawPostProcesses();
  SectionButton("renderer features", open_.features);
  if (open_.features) DrawFeatures();
  SectionButton("rendering layer mask", open_.renderingLayers);
  if (open_.renderingLayers) DrawRenderingLayers();
  SectionButton("rendering scale", open_.renderScale);
  if (open_.renderScale) renderScale_.Draw(size_);
  open_.water = Gui::Toggle(open_.water, "water performance");
  if (open_.water) DrawWaterKeywords();
}

void RenderQualityGM::RefreshPostProcessSetting() {
  // Cleared before the early return, so that effects of a volume that has gone are not offered.
  postProcesses_->Clear();
  const List<Ref<Volume>>& volumes = *Volume::all();
  // Only the last volume in the list is used. Its effects come from the shared profile, so a
  // toggle also reaches other volumes that hold that profile.
  const Ref<Volume> last = volumes.empty() ? nullptr : volumes[volumes.count() - 1];
  if (!last || !last->sharedProfile || !last->sharedProfile->components) return;
  for (const Ref<VolumeComponent>& effect : last->sharedProfile->components) {
    if (effect) postProcesses_->Set(effect->name(), effect);
  }
}

void RenderQualityGM::RefreshRenderFeatureSetting() {
  const Ref<PipelineRenderer> renderer = CurrentRenderer();
  // Set together with `features_`, even to null: `DrawFeatures` compares it to tell whether the
  // dictionary still fits.
  featuresOf_ = renderer;
  features_ =
      renderer ? ScriptableRendererExtensions::GetRendererFeaturesDictionary(*renderer) : nullptr;
}

void RenderQualityGM::OnInspectorHierarchy() {
  // The first press opens the inspector under a canvas, and later ones hide or show it. Once it is
  // destroyed the weak reference locks to null and a press opens a new one; without a canvas
  // scaler a press does nothing.
  if (const Ref<GameObject> inspector = inspector_.Lock()) {
    inspector->SetActive(!inspector->activeSelf());
  } else if (const Ref<CanvasScaler> scaler = FindObjectOfType<CanvasScaler>()) {
    inspector_ = ObjectInspector::Open(scaler->transform());
  }
}

void RenderQualityGM::OnInspectorHierarchyUpdate() {
  const Ref<GameObject> inspector = inspector_.Lock();
  const Ref<Transform> parent = inspector ? inspector->transform()->parent() : nullptr;
  // `back()` has an element here, since the parent has at least the inspector as a child. Siblings
  // added later are overtaken on the next update, which keeps the inspector last.
  if (parent && parent->children().back() != inspector->transform()) {
    inspector->transform()->SetAsLastSibling();
  }
}

void RenderQualityGM::SwitchTo(int level) {
  level_ = static_cast<EnQualityLevel>(level);
  RenderQualitySetting::SwitchQualityLevel(level_, true);
}

void RenderQualityGM::ToggleTiming() {
  // A disabled component is still found, because `instance()` follows its lifetime and not its
  // enabled state; so a second one is not added.
  if (const Ref<RenderTiming> timing = RenderTiming::instance()) {
    timing->setEnabled(!timing->enabled());
  } else {
    gameObject()->AddComponent<RenderTiming>();
  }
}

void RenderQualityGM::InitGUI() {
  constexpr float kSizePerScreenWidth = 0.044444446f;
  // At a width of 1080 this gives 48, the initial value of `size_`; at 1920 it gives 85.
  size_ = ToInt(Screen::width() * kSizePerScreenWidth);
  Gui::SetFontSize(size_);
}

void RenderQualityGM::DrawTopRow() {
  const GuiGroup row(GuiGroup::Direction::Row);
  open_.body = Gui::Toggle(open_.body, "GM");
  if (!open_.body) return;

  if (Gui::Button(TypeOf<EnQualityLevel>().Text(&level_).text())) {
    // Wraps round: with five levels, 3 goes to 4 and 4 goes to 0.
    SwitchTo((static_cast<int>(level_) + 1) % QualitySettings::kLevelCount);
  }
  if (Gui::Button("Hierarchy")) OnInspectorHierarchy();
  if (Gui::Button("RenderTiming")) ToggleTiming();
}

void RenderQualityGM::DrawGpuTime() {
  if (!RenderTiming::instance() || !RenderTiming::isSupported()) return;
  // Removing the oldest before adding keeps at most `kTimesCount` entries. Until the window is
  // full, the mean divides by what is there: 4 ms and 6 ms give 5. The size is never zero at the
  // division, as one entry has just been added.
  if (times_.size() == kTimesCount) times_.pop_front();
  times_.push_back(RenderTiming::deltaTime() * 1000);
  const float sum = std::accumulate(times_.begin(), times_.end(), 0.f);
  Gui::Label(fmt::format("gpu {:8.3f}", sum / times_.size()));
}

void RenderQualityGM::DrawPostProcesses() {
  for (const auto& [name, effect] : postProcesses_) {
    if (effect) effect->active = SwitchRow(name, effect->active);
  }
  DrawTiltShift();
}

void RenderQualityGM::DrawTiltShift() {
  constexpr const char* kDebugModes[] = {"mesh", "viewport", "scissor"};
  for (const auto& [name, effect] : postProcesses_) {
    const Ref<TiltShift> tiltShift = Cast<TiltShift>(effect);
    if (!tiltShift) continue;
    // The first tilt shift found decides: while it is inactive its controls stay hidden, and no
    // later one is looked at.
    if (!tiltShift->active) return;

    const int mode = Gui::SelectionGrid(tiltShift->debugMode, kDebugModes);
    // `exchange` stores the new mode and returns the old one. Going from 0 to 2 compares 0 with 2
    // and sets the override; an unchanged mode leaves the flag as it was, and nothing here clears
    // it.
    tiltShift->overridesDebugMode |= std::exchange(tiltShift->debugMode, mode) != mode;
    tiltShift->blurStart = Gui::Slider(tiltShift->blurStart, 0, 1, 16.f * size_);
    return;
  }
}

void RenderQualityGM::DrawFeatures() {
  // Scripts switch levels too, and the toggles must act on the renderer that cameras now use.
  if (CurrentRenderer() != featuresOf_.Lock()) RefreshRenderFeatureSetting();
  // Null when there is no current renderer.
  if (!features_) return;
  for (const auto& [name, feature] : features_) {
    if (feature) feature->SetActive(SwitchRow(name, feature->isActive()));
  }
}

}  // namespace kr
