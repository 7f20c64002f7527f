/*
 * Supplies the settings of the monitors and charts to the rest of the tools. A caller asks
 * OverdrawMonitorCfg::current(), which takes the record in the game's asset or else a default one,
 * and fills its gaps before handing it out. The record is shared and not copied, so a change made
 * through it reaches later callers as well.
 */
#include "rendering/profiling/perf_tools_runtime_cfg.h"

#include "platform/engine/services/log.h"
#include "rendering/overdraw/overdraw_monitor_manager.h"

namespace kr {

namespace {

// Takes the reference itself by reference, so the new record lands in the member. One that is
// already set is left as it is.
template <class T>
void MakeIfMissing(Ref<T>& record) {
  if (!record) record = New<T>();
}

// Used when there is no asset, and also when the asset has no monitor settings.
struct Defaults {
  Ref<OverdrawMonitorCfg> config = New<OverdrawMonitorCfg>();
};

}  // namespace

void OverdrawMonitorCfg::Reflect(MemberTable& members) {
  using Cfg = OverdrawMonitorCfg;
  members.Field<&Cfg::autoActMode>("autoActMode");
  members.Field<&Cfg::rootUICanvasPath>("rootUICanvasPath");
  members.Field<&Cfg::fontSize>("fontSize");
  members.Field<&Cfg::chartUpdateInterval>("chartUpdateInterval");
  members.Field<&Cfg::forceUpdateEveryFrame>("forceUpdateEveryFrame");
  members.Field<&Cfg::syncCameraWithCopyFrom>("syncCameraWithCopyFrom");
  members.Field<&Cfg::maxRequestQueueLength>("maxRequestQueueLength");
  members.Field<&Cfg::particleMonitor>("particleMonitor");
  members.Field<&Cfg::chartAppearance>("chartAppearance");
  members.Field<&Cfg::particleChart>("particleChart");
  members.Field<&Cfg::overdrawSummaryChart>("overdrawSummaryChart");
  members.Field<&Cfg::overdrawChartDefault>("overdrawChartDefault");
  members.Field<&Cfg::overdrawChartCustom>("overdrawChartCustom");
  members.Field<&Cfg::documentationUrl>("documentationUrl");
}

Ref<OverdrawMonitorCfg> OverdrawMonitorCfg::current() {
  const Ref<PerfToolsRuntimeCfg> asset = PerfToolsRuntimeCfg::instance();
  const Ref<OverdrawMonitorCfg> config = asset && asset->overdrawMonitorConfig
                                             ? asset->overdrawMonitorConfig
                                             : Service<Defaults>().config;
  // Runs on every call, because a record may have been set to null since the last one. It writes
  // into the asset's own record.
  config->FillInMissing();
  return config;
}

void OverdrawMonitorCfg::EnableOverdrawMonitor() {
  OverdrawMonitorManager::SetShowEnabled();
}

void OverdrawMonitorCfg::DisableOverdrawMonitor() {
  OverdrawMonitorManager::SetShowDisabled();
}

void OverdrawMonitorCfg::OpenDoc() {
  if (!documentationUrl.empty())
    Log::Info("The overdraw monitor is described at {}", documentationUrl.text());
}

// Covers the members that are references. Entries inside the lists are not looked at, so a null
// entry in the custom charts stays null.
void OverdrawMonitorCfg::FillInMissing() {
  MakeIfMissing(rootUICanvasPath);
  MakeIfMissing(particleMonitor);
  MakeIfMissing(chartAppearance);
  MakeIfMissing(particleChart);
  MakeIfMissing(overdrawSummaryChart);
  MakeIfMissing(overdrawChartDefault);
  MakeIfMissing(overdrawChartCustom);
}

void PerfToolsRuntimeCfg::Reflect(MemberTable& members) {
  members.Field<&PerfToolsRuntimeCfg::overdrawMonitorConfig>("overdrawMonitorConfig");
}

}  // namespace kr
