/*
 * Keeps a ring of the latest values and a recent peak, has a shader draw them into a texture, and
 * shows that texture with coloured texts. InitializeRenderer has to come before DoRender, which
 * does nothing without a material and a texture. RecordChartValue changes only the records, so the
 * picture stays as it was until the next DoRender. The thresholds in config_ colour both the bars
 * and the texts.
 */
#include "rendering/profiling/profiling_chart_renderer.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "base/arithmetic.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/math/math.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/services/screen.h"
#include "rendering/profiling/perf_tools_runtime_cfg.h"
#include "rendering/profiling/perf_tools_shaders.h"

namespace kr {

// A missing record is replaced here, so the other methods use config_ and appearance_ without a
// null check.
ProfilingChartRenderer::ProfilingChartRenderer(String name, const Ref<CDChart>& config,
                                               const Ref<CDChartAppearance>& appearance)
    : name_(std::move(name)),
      config_(config ? config : New<CDChart>()),
      appearance_(appearance ? appearance : New<CDChartAppearance>()) {}

ProfilingChartRenderer::Sizes ProfilingChartRenderer::CalculateSizes(bool fixedFontSize,
                                                                     bool foldout) {
  constexpr Sizes kFixed = {12, {-1, 50}};
  if (fixedFontSize) return kFixed;

  const int shorterSide = std::min(Screen::width(), Screen::height());
  const int fontSize = ToInt(OverdrawMonitorCfg::current()->fontSize * shorterSide);
  // On a 1920 by 1080 screen a font size of 0.015 gives 16, so the chart is 256 by 64, or 128 by
  // 32 in the compact layout.
  const float width = (foldout ? 8.f : 16.f) * fontSize;
  return {fontSize, {width, width / kChartAspect}};
}

std::string ProfilingChartRenderer::ConvertColor32ToRichtextColor(Color color) {
  // Clamping keeps each channel within two hex digits. The colour {1, 0.5, 0, 1} becomes
  // #ff8000ff.
  const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b),
                     byte(color.a));
}

// Calling it again keeps the material and the texture but clears the records.
void ProfilingChartRenderer::InitializeRenderer() {
  constexpr int kHeight = 128;
  if (!material_) material_ = New<Material>(FindPerfToolsShader("ProfilingChart"));
  if (!texture_) ChangeTargetWH(kHeight * kChartAspect, kHeight);
  ClearChartValues();
}

void ProfilingChartRenderer::UninitializeRenderer() {
  material_ = nullptr;
  texture_ = nullptr;
}

void ProfilingChartRenderer::RecordChartValue(float value) {
  // The names refer to the members of records_, so assigning to them changes the stored state.
  auto& [ring, next, blockPeaks, block, recordsInBlock, peak] = records_;
  ring[next] = value;
  next = (next + 1) % kMaxChartValuesLength;

  blockPeaks[block] = std::max(blockPeaks[block], value);
  // A new high counts at once; a lower peak appears only when a block of ten records is full.
  peak = std::max(peak, value);
  if (++recordsInBlock < kOnePeakValueRecordTimes) return;

  recordsInBlock = 0;
  // The peak is taken before the oldest block is cleared. It thus covers 13 full blocks, or 130
  // records, which is enough for the 128 in the ring. Clearing first would leave 120, and a bar
  // could then be taller than the full value.
  peak = std::ranges::max(blockPeaks);
  block = (block + 1) % kMaxRecordedPeakValueLength;
  blockPeaks[block] = 0;
}

void ProfilingChartRenderer::DoRender() {
  if (!texture_ || !material_) return;
  Material& material = *material_;
  material.SetFloat("_BackroungTransparent", appearance_->backroungTransparent);
  material.SetFloat("_ChartTransparent", appearance_->chartTransparent);
  material.SetColor("_LowColor", kLowColor);
  material.SetColor("_MiddlingColor", kMiddlingColor);
  material.SetColor("_HighColor", kHighColor);
  material.SetColor("_VeryHighColor", kVeryHighColor);
  material.SetFloat("_MiddlingValue", config_->middlingValue);
  material.SetFloat("_HighValue", config_->highValue);
  material.SetFloat("_VeryHighValue", config_->veryHighValue);
  // Never below a value in the ring, so it can serve as the top of the chart.
  material.SetFloat("_FullValue", records_.peak);
  material.SetFloatArray("_ChartValues", FillChartValues());

  const PainterScope painter;
  painter->Blit(nullptr, texture_, material_);
}

void ProfilingChartRenderer::ChangeTargetWH(int width, int height) {
  if (texture_ && texture_->width() == width && texture_->height() == height) return;
  texture_ = New<RenderTexture>(width, height, 0);
  texture_->Create();
}

ProfilingChartRenderer::Values ProfilingChartRenderer::FillChartValues() const {
  Values values;
  // The next slot to be written holds the oldest value, so the copy starts there. After three
  // records it begins at slot 3 and gives 125 zeros, then the three values in order.
  std::ranges::rotate_copy(records_.ring, records_.ring.begin() + records_.next, values.begin());
  return values;
}

// Tests from the top down, so the highest threshold that the value reaches decides.
Color ProfilingChartRenderer::GetLevelColor(float value) const {
  if (value >= config_->veryHighValue) return kVeryHighColor;
  if (value >= config_->highValue) return kHighColor;
  return value >= config_->middlingValue ? kMiddlingColor : kLowColor;
}

std::string ProfilingChartRenderer::GetLevelRichtextColorString(float value) const {
  return ConvertColor32ToRichtextColor(GetLevelColor(value));
}

void ProfilingChartRenderer::ShowChart(const Sizes& sizes) const {
  if (texture_) Gui::Label(GuiContent("", texture_), sizes.chart);
}

void ProfilingChartRenderer::ShowRichLine(const std::string& title, const Figures& figures) const {
  const auto colored = [&](float value) {
    // The inner braces take the number of decimals, so that argument has to follow the value.
    return fmt::format("<color={}>{:.{}f}</color>", GetLevelRichtextColorString(value), value,
                       figures.decimals);
  };
  Gui::RichLabel(fmt::format("{}:{}/{}/{}", title, colored(figures.current), colored(figures.peak),
                             colored(figures.historyPeak)));
}

void ProfilingChartRenderer::ShowFigures(const Figures& figures) const {
  // Each figure is coloured by its own level, so a calm current value can stand beside a red peak.
  const auto show = [&](std::string_view title, float value) {
    Gui::Label(fmt::format("{}{:.{}f}", title, value, figures.decimals), GetLevelColor(value));
  };
  const GuiGroup row(GuiGroup::Direction::Row);
  show("当前：", figures.current);
  show("峰值：", figures.peak);
  show("历史峰值：", figures.historyPeak);
}

}  // namespace kr
