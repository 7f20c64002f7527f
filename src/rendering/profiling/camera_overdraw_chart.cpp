/*
 * Charts one camera's overdraw, counts the frames that reach the very high level, and shows either
 * a single line or a full chart with figures. The monitor may be null: the name then falls back to
 * a constant, the maximum reads 0 and nothing is recorded.
 */
#include "rendering/profiling/camera_overdraw_chart.h"

#include <fmt/core.h>
#include <algorithm>

#include "platform/engine/gui/gui.h"

namespace kr {

namespace {

/// "Main Camera" becomes "Main"; a name that begins with the word keeps it.
std::string Simplified(const std::string& name) {
  constexpr const char* kBlanks = " \t\r\n";
  std::string lower = name;
  // Works byte by byte, so offsets in `lower` also hold in `name`. `tolower` needs the unsigned
  // type, as negative values are undefined for it.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const size_t word = lower.find("camera");

  // Without the word, `find` gives npos and `substr` keeps the whole name.
  std::string simplified = word == 0 ? name : name.substr(0, word);
  // For a blank name npos + 1 is 0, so everything is erased.
  simplified.erase(simplified.find_last_not_of(kBlanks) + 1);
  return simplified.erase(0, simplified.find_first_not_of(kBlanks));
}

}  // namespace

ProfilingChartRenderer_CameraOverdraw::ProfilingChartRenderer_CameraOverdraw(
    String name, const Ref<CDOverdrawChart>& config, const Ref<CDChartAppearance>& appearance,
    const Ref<OverdrawMonitor>& monitor)
    : ProfilingChartRenderer(std::move(name), config->chart, appearance),
      config_(config),
      monitor_(monitor),
      cameraName_(monitor ? monitor->GetTargetCameraName().text() : OverdrawMonitor::kUnknownName),
      simplifiedName_(Simplified(cameraName_)) {}

Ref<CDOverdrawChart> ProfilingChartRenderer_CameraOverdraw::FetchConfig(
    const Ref<CDOverdrawChart>& fallback, const List<Ref<CDOverdrawChart>>& custom,
    const String& cameraName) {
  // Searches from the end, so the last of several entries for one camera wins; null entries are
  // skipped.
  for (int i = custom.count() - 1; i >= 0; --i) {
    if (custom[i] && custom[i]->cameraName == cameraName) return custom[i];
  }
  return fallback;
}

void ProfilingChartRenderer_CameraOverdraw::UninitializeRenderer() {
  // Recording stops from here on, since `DoRecord` tests the monitor.
  monitor_ = nullptr;
  ProfilingChartRenderer::UninitializeRenderer();
}

void ProfilingChartRenderer_CameraOverdraw::DoUpdateFrame() {
  // A value equal to the level counts too.
  if (lastOverdraw() >= levels().veryHighValue) ++veryHighFrameCount_;
}

void ProfilingChartRenderer_CameraOverdraw::DoRecord() {
  if (monitor_) RecordChartValue(lastOverdraw());
}

void ProfilingChartRenderer_CameraOverdraw::DoGUI(bool fixedFontSize, bool foldout) {
  const Sizes sizes = CalculateSizes(fixedFontSize, foldout);
  const Figures figures = {lastOverdraw(), maxRecordedPeakValue(),
                           monitor_ ? monitor_->maxOverdraw() : 0, 1};
  Gui::SetFontSize(sizes.fontSize);
  if (foldout) return ShowRichLine(simplifiedName_, figures);

  {
    const GuiGroup heading(GuiGroup::Direction::Row);
    // With a threshold of 10, nine frames show the low colour and ten the very high one.
    const bool isRare = veryHighFrameCount_ < config_->veryHighFrameCountThresholdOverdraw;
    Gui::Label(cameraName_);
    Gui::Label(fmt::format("极高消耗帧数：{}", veryHighFrameCount_),
               isRare ? kLowColor : kVeryHighColor);
  }
  ShowChart(sizes);
  ShowFigures(figures);
}

}  // namespace kr
