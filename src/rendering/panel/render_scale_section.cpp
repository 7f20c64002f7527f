/*
 * Lets the user try resolution limits and a render scale on the current pipeline asset. For each
 * asset it keeps the noted values beside an edited copy; the sliders change only the copy, and the
 * buttons write to the asset. The values must be noted before the first edit, or a reset would
 * restore edited ones.
 */
#include "rendering/panel/render_scale_section.h"

#include <fmt/core.h>

#include "base/arithmetic.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/math/math.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"
#include "platform/engine/services/screen.h"

namespace kr {

namespace {

constexpr int kSmallestResolution = 32;
constexpr float kSmallestScale = 0.01f;

}  // namespace

void RenderScaleSection::ScaleSettingItem::WriteTo(PipelineAsset& asset) const {
  asset.minRenderResolution = min;
  asset.maxRenderResolution = max;
  asset.renderScale = scale;
}

void RenderScaleSection::RefreshRenderTextureScaleSetting() {
  // Noting again would take values already changed by the panel for the original ones.
  if (!settings_.empty()) return;
  for (int level = 0; level < QualitySettings::kLevelCount; ++level) {
    const Ref<PipelineAsset> asset = QualitySettings::GetPipelineAt(level);
    if (!asset) continue;
    const ScaleSettingItem item = {asset->minRenderResolution, asset->maxRenderResolution,
                                   asset->renderScale};
    // When levels share an asset, `insert` keeps the first entry.
    settings_.insert({asset, {item, item}});
  }
}

void RenderScaleSection::Draw(int size) {
  const Ref<PipelineAsset> asset = QualitySettings::pipeline();
  const auto entry = settings_.find(asset);
  if (!asset || entry == settings_.end()) return;
  auto& [org, now] = entry->second;
  DrawSliders(now, size);

  const GuiGroup row(GuiGroup::Direction::Row);
  if (Gui::Button("重置")) {
    // Resets the copy as well, so the label below and the next draw show the restored values.
    now = org;
    org.WriteTo(*asset);
  }
  // Previews the width: 1920 at scale 0.5 is 960, while at scale 1 a maximum of 1080 limits it to
  // 1080.
  Gui::Label(fmt::format("{}", Math::Clamp<float>(Screen::width() * now.scale, now.min, now.max)));
  if (Gui::Button("确认")) now.WriteTo(*asset);
}

void RenderScaleSection::DrawSliders(ScaleSettingItem& now, int size) {
  const float sliderWidth = 16.f * size;
  const float threeLines = 3.f * size;
  const auto slideResolution = [&](int value) {
    return ToInt(Gui::Slider(value, kSmallestResolution, Screen::width(), sliderWidth));
  };

  const GuiGroup row(GuiGroup::Direction::Row);
  Gui::Label(std::to_string(kSmallestResolution), Color::white(), threeLines);
  {
    const GuiGroup sliders(GuiGroup::Direction::Column);
    // Each bound stops at the other, so min never passes max, as the clamp in `Draw` requires.
    // With 400 and 800, dragging min to 900 gives 800, and dragging max to 300 gives 400.
    now.min = std::min(slideResolution(now.min), now.max);
    now.max = std::max(slideResolution(now.max), now.min);
    now.scale = Gui::Slider(now.scale, kSmallestScale, 1, sliderWidth);
  }
  Gui::Label(std::to_string(Screen::width()), Color::white(), threeLines);
}

}  // namespace kr
