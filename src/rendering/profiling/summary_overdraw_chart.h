/*
 * Charts the sum over a shared list of overdraw monitors. Each record adds the list up afresh, so
 * monitors that its maker adds or removes count from the next record on.
 */
#pragma once

#include "rendering/overdraw/overdraw_monitor.h"
#include "rendering/profiling/profiling_chart_renderer.h"

namespace kr {

/// The chart of all cameras' overdraw together. It shares the list of monitors with its maker.
class ProfilingChartRenderer_SummaryOverdraw : public ProfilingChartRenderer {
 public:
  ProfilingChartRenderer_SummaryOverdraw(String name, const Ref<CDChart>& config,
                                         const Ref<CDChartAppearance>& appearance,
                                         const ListRef<Ref<OverdrawMonitor>>& monitors)
      : ProfilingChartRenderer(std::move(name), config, appearance), monitors_(monitors) {}

  // Drops only this chart's reference to the list; DoRecord then makes no more records.
  void UninitializeRenderer() override {
    monitors_ = nullptr;
    ProfilingChartRenderer::UninitializeRenderer();
  }

  void DoRecord() override {
    if (monitors_) RecordChartValue(OverdrawMonitor::TotalOf(*monitors_));
  }

  // Draws in the compact layout alone, and without texts.
  void DoGUI(bool fixedFontSize, bool foldout) override {
    if (foldout) ShowChart(CalculateSizes(fixedFontSize, foldout));
  }

 private:
  ListRef<Ref<OverdrawMonitor>> monitors_;
};

}  // namespace kr
