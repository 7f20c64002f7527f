#pragma once

#include "base/list.h"
#include "rendering/config/kor_singleton_cfg_base.h"
#include "rendering/profiling/chart_config.h"

namespace kr {

enum class MonitorAutoActivationMode {
  NoAutoActivation,
  OnlyAutoActivationWhenPlaying,
  FullAutoActivation
};
constexpr TypeDecl DeclareType(MonitorAutoActivationMode) {
  return DeclareEnum("Korvalith.PerfTools.MonitorAutoActivationMode", Module::Rendering, 3);
}

/// The settings of the monitors and their charts.
class OverdrawMonitorCfg : public Extends<OverdrawMonitorCfg> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.PerfTools.OverdrawMonitorCfg", Module::Rendering);
  static void Reflect(MemberTable& members);
  static constexpr int kDefaultQueueLength = 8;

  /// The game's, or the defaults if it has none. None of its records and lists is null.
  static Ref<OverdrawMonitorCfg> current();

  // An editor's buttons.
  void EnableOverdrawMonitor();
  void DisableOverdrawMonitor();
  /// There is no browser to open, so the address is logged.
  void OpenDoc();

  MonitorAutoActivationMode autoActMode =
      MonitorAutoActivationMode::NoAutoActivation;  ///< Only stored.
  ListRef<String> rootUICanvasPath = List<String>::Of({"UIContainer"});
  float fontSize = 0.015f;  ///< Of the screen's shorter side.
  float chartUpdateInterval = 0.1f;
  bool forceUpdateEveryFrame = false;
  bool syncCameraWithCopyFrom = false;
  int maxRequestQueueLength = kDefaultQueueLength;
  Ref<CDParticleMonitor> particleMonitor;
  Ref<CDChartAppearance> chartAppearance;
  Ref<CDChart> particleChart = New<CDChart>(200, 400, 600);
  Ref<CDChart> overdrawSummaryChart = New<CDChart>(4, 7, 10);
  Ref<CDOverdrawChart> overdrawChartDefault;
  ListRef<Ref<CDOverdrawChart>> overdrawChartCustom;
  String documentationUrl = "";

 private:
  void FillInMissing();
};

/// The configuration of the performance tools.
class PerfToolsRuntimeCfg : public Extends<PerfToolsRuntimeCfg, KorSingletonCfgBase> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.PerfTools.PerfToolsRuntimeCfg", Module::Rendering);
  static void Reflect(MemberTable& members);

  /// Null if the game has none.
  static Ref<PerfToolsRuntimeCfg> instance() { return InstanceOf<PerfToolsRuntimeCfg>(); }

  Ref<OverdrawMonitorCfg> overdrawMonitorConfig;
};

}  // namespace kr
