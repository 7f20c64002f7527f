#pragma once

#include "platform/engine/ui/canvas/canvas.h"
#include "rendering/profiling/camera_overdraw_chart.h"
#include "rendering/profiling/particle_chart.h"
#include "rendering/profiling/summary_overdraw_chart.h"

namespace kr {

/// Runs the performance tools inside the editor: a monitor and a chart for every enabled camera, a
/// summary, and the particle count, all shown in one panel. Its object's activity pauses them all.
class OverdrawMonitorManager : public Extends<OverdrawMonitorManager, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.PerfTools.OverdrawMonitorManager", Module::Rendering);
  static constexpr const char* kGoName = "OverdrawMonitorManagerGo";

  struct Switches {
    bool disableGUIOnGameView = false;  ///< Gives the charts a fixed font size.
    bool forceGetODResultInSyncMode = false;
  };

  static Switches& switches() { return Service<Switches>(); }

  /// Made at the first call. Outside the editor it logs an error and gives null.
  static Ref<OverdrawMonitorManager> instance();
  /// Null unless it has been made.
  static Ref<OverdrawMonitorManager> existing();
  static void DestroyInstance();

  static bool SetShowEnabled();
  static void SetShowDisabled();
  static bool IsShowing();
  /// -1 while not showing.
  static float GetAllCameraTotalOverdraw();

  static bool IsOverdrawUsingTransparent();
  static void SetOverdrawUsingTransparent(bool isUse);
  /// A line for each render-texture format.
  static std::string SupportedRTFormat();

  bool TryGetUIRootCanvas(const Ref<Camera>& camera, Ref<Canvas>& canvas) const;
  Ref<OverdrawMonitor> FindOverdrawMonitor(const Ref<Camera>& camera) const;

  void SetAllOverdrawAsTransparent();
  void SetAllOverdrawAsDefault();
  bool IsOverdrawUsingTransparentTag() const;

  std::string GetShowText() const;
  void RenderGUI();

  void OnEnable() override;
  void Update() override;
  void LateUpdate() override { UpdateProfilingChartFrame(); }
  void OnGUI() override { RenderGUI(); }
  void OnDestroy() override;

 private:
  using CameraChart = ProfilingChartRenderer_CameraOverdraw;

  std::vector<Ref<OverdrawMonitor>> liveMonitors() const;
  std::vector<Ref<ProfilingChartRenderer>> allCharts() const;

  void UpdateUIRootCanvas(const List<String>& paths);
  void DropDeadMonitors();
  void ReleaseAndRemoveProfilingChartFromList(const Ref<OverdrawMonitor>& monitor);
  void Watch(const Ref<Camera>& camera, const Ref<OverdrawMonitorCfg>& config);
  void EnsureSharedCharts(const OverdrawMonitorCfg& config);
  void UpdateProfilingChartFrame();

  ListRef<Ref<OverdrawMonitor>> monitors_ = New<List<Ref<OverdrawMonitor>>>();
  std::vector<Ref<Canvas>> rootCanvases_;
  std::vector<Ref<CameraChart>> cameraCharts_;
  Ref<ProfilingChartRenderer_SummaryOverdraw> summaryChart_;
  Ref<ProfilingChartRenderer_Particle> particleChart_;
  Ref<ParticleMonitor> particleMonitor_;
  bool chartFoldout_ = true;
  float gatheredTime_ = 0;
};

}  // namespace kr
