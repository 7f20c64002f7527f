/*
 * Records the particle count that a ParticleMonitor has gathered and lays it out as a chart with
 * texts. The monitor counts at its own interval, so several records in a row can hold the same
 * count. Without a monitor nothing is recorded, and the texts show zeros.
 */
#include "rendering/profiling/particle_chart.h"

#include <fmt/core.h>

#include "platform/engine/gui/gui.h"

namespace kr {

// InitializeRenderer does not bring the monitor back, so setMonitor has to be called before
// recording can go on.
void ProfilingChartRenderer_Particle::UninitializeRenderer() {
  monitor_ = nullptr;
  ProfilingChartRenderer::UninitializeRenderer();
}

void ProfilingChartRenderer_Particle::DoRecord() {
  if (monitor_) RecordChartValue(monitor_->particleCount());
}

void ProfilingChartRenderer_Particle::DoGUI(bool fixedFontSize, bool foldout) {
  const Sizes sizes = CalculateSizes(fixedFontSize, foldout);
  const float count = monitor_ ? monitor_->particleCount() : 0;
  const float peak = monitor_ ? monitor_->particlePeakValue() : 0;
  // The second figure can fall again as old records drop out, while the monitor's own peak never
  // falls.
  const Figures figures = {count, maxRecordedPeakValue(), peak, 0};
  const std::string systems = GetParticleSystemNotInPlayingCountString(foldout);
  Gui::SetFontSize(sizes.fontSize);

  if (foldout) {
    ShowChart(sizes);
    ShowRichLine("粒子", figures);
    return Gui::Label(systems);
  }
  {
    const GuiGroup heading(GuiGroup::Direction::Row);
    Gui::Label("粒子");
    Gui::Label(systems);
  }
  ShowChart(sizes);
  ShowFigures(figures);
}

std::string ProfilingChartRenderer_Particle::GetParticleSystemNotInPlayingCountString(
    bool foldout) const {
  const int playing = monitor_ ? monitor_->particleSystemCountPlaying() : 0;
  const int stopped = monitor_ ? monitor_->particleSystemCountNotPlaying() : 0;
  const int templates = monitor_ ? monitor_->particleSystemCountPrefab() : 0;
  // With 12 systems playing and 3 not, the compact text is PS:12/3/0.
  return foldout ? fmt::format("PS:{}/{}/{}", playing, stopped, templates)
                 : fmt::format("播:{} 停:{} Prefab:{}", playing, stopped, templates);
}

}  // namespace kr
