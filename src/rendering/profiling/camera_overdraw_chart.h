#pragma once

#include "base/list.h"
#include "rendering/overdraw/overdraw_monitor.h"
#include "rendering/profiling/profiling_chart_renderer.h"

namespace kr {

/// The chart of one camera's overdraw.
class ProfilingChartRenderer_CameraOverdraw : public ProfilingChartRenderer {
 public:
  ProfilingChartRenderer_CameraOverdraw(String name, const Ref<CDOverdrawChart>& config,
                                        const Ref<CDChartAppearance>& appearance,
                                        const Ref<OverdrawMonitor>& monitor);

  /// The last custom entry for that camera, else the default.
  static Ref<CDOverdrawChart> FetchConfig(const Ref<CDOverdrawChart>& fallback,
                                          const List<Ref<CDOverdrawChart>>& custom,
                                          const String& cameraName);

  /// Also holds for a monitor that has been destroyed.
  bool HasSameMontor(const Ref<OverdrawMonitor>& monitor) const {
    return monitor_.get() && monitor_.get() == monitor.get();
  }

  void UninitializeRenderer() override;
  void DoUpdateFrame() override;
  void DoRecord() override;
  void DoGUI(bool fixedFontSize, bool foldout) override;

 private:
  float lastOverdraw() const { return monitor_ ? monitor_->lastFrameOverdraw() : 0; }

  Ref<CDOverdrawChart> config_;
  Ref<OverdrawMonitor> monitor_;
  std::string cameraName_;
  std::string simplifiedName_;
  int veryHighFrameCount_ = 0;
};

}  // namespace kr
