/*
 * Declares the chart of the particle count, which reads a shared ParticleMonitor and leaves the
 * history, the levels and the drawing to its base class.
 */
#pragma once

#include "rendering/profiling/particle_monitor.h"
#include "rendering/profiling/profiling_chart_renderer.h"

namespace kr {

/// The chart of the number of live particles.
class ProfilingChartRenderer_Particle : public ProfilingChartRenderer {
 public:
  ProfilingChartRenderer_Particle(String name, const Ref<CDChart>& config,
                                  const Ref<CDChartAppearance>& appearance,
                                  const Ref<ParticleMonitor>& monitor)
      : ProfilingChartRenderer(std::move(name), config, appearance), monitor_(monitor) {}

  // Null is accepted and stops the recording; the records made so far stay.
  void setMonitor(const Ref<ParticleMonitor>& monitor) { monitor_ = monitor; }

  void UninitializeRenderer() override;
  void DoRecord() override;
  void DoGUI(bool fixedFontSize, bool foldout) override;

 private:
  // Despite its name, it gives the playing count too, ahead of the other two.
  std::string GetParticleSystemNotInPlayingCountString(bool foldout) const;

  Ref<ParticleMonitor> monitor_;
};

}  // namespace kr
