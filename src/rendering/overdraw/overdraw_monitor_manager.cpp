/*
 * Keeps one monitor and one chart for each watched camera, besides a summary chart and a particle
 * chart. `Update` resolves the configured canvases, drops monitors whose target is gone, takes on
 * new cameras and then ensures the shared charts. `UpdateProfilingChartFrame` feeds the charts and
 * `RenderGUI` shows them. The static functions reach the single manager through a remembered weak
 * reference: `instance` may create it, while `existing` never does.
 */
#include "rendering/overdraw/overdraw_monitor_manager.h"

#include <fmt/core.h>
#include <algorithm>

#include "platform/engine/gui/gui.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/time.h"

namespace kr {

namespace {

// Holds the manager weakly, so that remembering it doesn't keep it alive once its object has been
// destroyed.
struct Remembered {
  WeakRef<OverdrawMonitorManager> manager;
};

std::string_view TrueOrFalse(bool value) {
  return value ? "True" : "False";
}

}  // namespace

// Returns null outside the editor, so callers must check. Otherwise it tries the remembered
// manager, then an object of the expected name, and creates what is still lacking.
Ref<OverdrawMonitorManager> OverdrawMonitorManager::instance() {
  if (!Application::isEditor()) {
    Log::Error("overdraw monitor can only be used in editor");
    return nullptr;
  }
  if (const Ref<OverdrawMonitorManager> manager = existing()) return manager;

  Ref<GameObject> object = GameObject::Find(kGoName);
  if (!object) {
    object = GameObject::Create(kGoName);
    KeepAcrossScenes(object);
  }
  const Ref<OverdrawMonitorManager> manager = object->GetOrAddComponent<OverdrawMonitorManager>();
  Service<Remembered>().manager = manager;
  return manager;
}

Ref<OverdrawMonitorManager> OverdrawMonitorManager::existing() {
  return Service<Remembered>().manager.Lock();
}

// Searches by type instead of relying on the remembered reference, so managers that were never
// remembered go too. Those not attached to an object are passed over, as there is no object to
// destroy.
void OverdrawMonitorManager::DestroyInstance() {
  for (const Ref<EngineObject>& object : AllOfType(TypeOf<OverdrawMonitorManager>())) {
    const Ref<Component> manager = Cast<Component>(object);
    if (manager && manager->isAttached()) DestroyImmediate(manager->gameObject());
  }
  Service<Remembered>().manager = nullptr;
}

bool OverdrawMonitorManager::SetShowEnabled() {
  // Every device that starts at all has compute shaders.
  const bool hasCompute = Device::IsAvailable();
  // The format is only queried once a device is known to be there.
  const bool hasFormat =
      hasCompute && RenderTexture::SupportsFormat(OverdrawMonitor::kOverdrawRTFormat);
  if (!hasFormat && Application::isEditor()) {
    Log::Error("支持overdrawRT格式:{}, 支持compute shader:{}", TrueOrFalse(hasFormat),
               TrueOrFalse(hasCompute));
    return false;
  }
  const Ref<OverdrawMonitorManager> manager = instance();
  if (manager) manager->gameObject()->SetActive(true);
  // Outside the editor `instance` gives null, so the result is false there even if the device
  // supports everything.
  return manager != nullptr;
}

void OverdrawMonitorManager::SetShowDisabled() {
  // Uses `existing`, because hiding must not create a manager just to switch it off.
  if (const Ref<OverdrawMonitorManager> manager = existing())
    manager->gameObject()->SetActive(false);
}

bool OverdrawMonitorManager::IsShowing() {
  const Ref<OverdrawMonitorManager> manager = existing();
  return manager && manager->isActiveAndEnabled();
}

// Tells "not showing", which gives -1, from "showing but nothing measured yet", which gives 0.
float OverdrawMonitorManager::GetAllCameraTotalOverdraw() {
  return IsShowing() ? OverdrawMonitor::TotalOf(*existing()->monitors_)
                     : OverdrawMonitor::kNoResult;
}

bool OverdrawMonitorManager::IsOverdrawUsingTransparent() {
  // Asking may itself create the manager in the editor, unlike `IsShowing`.
  const Ref<OverdrawMonitorManager> manager = instance();
  return manager && manager->IsOverdrawUsingTransparentTag();
}

void OverdrawMonitorManager::SetOverdrawUsingTransparent(bool isUse) {
  const Ref<OverdrawMonitorManager> manager = instance();
  if (!manager) return;
  if (isUse) {
    manager->SetAllOverdrawAsTransparent();
  } else {
    manager->SetAllOverdrawAsDefault();
  }
}

std::string OverdrawMonitorManager::SupportedRTFormat() {
  std::string text;
  for (const auto& [name, value] : TypeOf<RenderTextureFormat>().enumerators()) {
    const bool supported = RenderTexture::SupportsFormat(static_cast<RenderTextureFormat>(value));
    text += fmt::format("{}:{} \n", name, TrueOrFalse(supported));
  }
  return text;
}

// Sets `canvas` to null when nothing matches. If several canvases match, it logs an error, yet
// returns true with the last one in the order of the configured paths.
bool OverdrawMonitorManager::TryGetUIRootCanvas(const Ref<Camera>& camera,
                                                Ref<Canvas>& canvas) const {
  canvas = nullptr;
  int matches = 0;
  for (const Ref<Canvas>& root : rootCanvases_) {
    // A canvas already in world space needs no temporary switch, which is what the caller wants
    // the canvas for.
    if (!root || root->renderMode() == Canvas::RenderMode::WorldSpace) continue;
    if (!camera || root->worldCamera() != camera) continue;
    canvas = root;
    ++matches;
  }
  if (matches > 1)
    Log::Error("multiple root canvas for one camera is not supported, camera:{}",
               camera->name().text());
  return matches > 0;
}

Ref<OverdrawMonitor> OverdrawMonitorManager::FindOverdrawMonitor(const Ref<Camera>& camera) const {
  for (const Ref<OverdrawMonitor>& monitor : monitors_) {
    // A null camera finds nothing, even if a monitor has lost its target and would compare equal.
    if (camera && monitor && monitor->IsTargetCamera(camera)) return monitor;
  }
  return nullptr;
}

void OverdrawMonitorManager::SetAllOverdrawAsTransparent() {
  for (const Ref<OverdrawMonitor>& monitor : liveMonitors()) monitor->SetReplacementTag(nullptr);
}

void OverdrawMonitorManager::SetAllOverdrawAsDefault() {
  for (const Ref<OverdrawMonitor>& monitor : liveMonitors()) monitor->ResetReplacementTag();
}

// The first live monitor speaks for all of them, and without one the answer is false. Only a null
// tag counts, not an empty one such as the base class returns.
bool OverdrawMonitorManager::IsOverdrawUsingTransparentTag() const {
  const std::vector<Ref<OverdrawMonitor>> monitors = liveMonitors();
  return !monitors.empty() && monitors.front()->GetCurReplacementTag().isNull();
}

std::string OverdrawMonitorManager::GetShowText() const {
  std::string text;
  if (particleMonitor_)
    text = fmt::format("P-Particle total: {}\n", particleMonitor_->particleCount());
  for (const Ref<OverdrawMonitor>& monitor : liveMonitors()) {
    // One decimal is shown, so 2.34 appears as 2.3. A monitor still waiting for its first result
    // appears as -1.0.
    text += fmt::format("O-{}: {:.1f}\n", monitor->GetTargetCameraName().text(),
                        monitor->lastFrameOverdraw());
  }
  return text;
}

void OverdrawMonitorManager::RenderGUI() {
  constexpr float kTitleGap = 12;
  const bool fixedFontSize = switches().disableGUIOnGameView;
  {
    // The braces bound the group's lifetime, so that this box ends before the next one starts.
    const GuiGroup box("粒子");
    Gui::Space(kTitleGap);
    // The shared charts don't exist until the first `Update`, and drawing may come earlier.
    if (particleChart_) particleChart_->DoGUI(fixedFontSize, chartFoldout_);
  }
  {
    const GuiGroup box("Overdraw");
    Gui::Space(kTitleGap);
    if (summaryChart_) summaryChart_->DoGUI(fixedFontSize, chartFoldout_);
    for (const Ref<CameraChart>& chart : cameraCharts_) chart->DoGUI(fixedFontSize, chartFoldout_);
  }
  if (Gui::Button(chartFoldout_ ? "+" : "-")) chartFoldout_ = !chartFoldout_;
}

void OverdrawMonitorManager::OnEnable() {
  Gui::Start();
}

// Dead monitors go before cameras are examined, so a camera that comes back after being switched
// off isn't matched with its old monitor but gets a new one.
void OverdrawMonitorManager::Update() {
  const Ref<OverdrawMonitorCfg> config = OverdrawMonitorCfg::current();
  UpdateUIRootCanvas(*config->rootUICanvasPath);
  DropDeadMonitors();
  for (const Ref<Camera>& camera : Camera::allCameras()) Watch(camera, config);
  EnsureSharedCharts(*config);
}

void OverdrawMonitorManager::OnDestroy() {
  rootCanvases_.clear();
  // Charts are shut down before the monitors they hold are disposed of.
  for (const Ref<ProfilingChartRenderer>& chart : allCharts()) chart->UninitializeRenderer();
  cameraCharts_.clear();
  summaryChart_ = nullptr;
  particleChart_ = nullptr;

  for (const Ref<OverdrawMonitor>& monitor : monitors_) {
    if (monitor) monitor->Dispose();
  }
  // The list is emptied in place because the summary chart was given a reference to this same
  // list.
  monitors_->Clear();
  if (particleMonitor_) particleMonitor_->Dispose();
  particleMonitor_ = nullptr;
}

std::vector<Ref<OverdrawMonitor>> OverdrawMonitorManager::liveMonitors() const {
  std::vector<Ref<OverdrawMonitor>> live;
  for (const Ref<OverdrawMonitor>& monitor : monitors_) {
    if (monitor && !monitor->IsDead()) live.push_back(monitor);
  }
  return live;
}

// Collects the charts that exist at this moment, which spares callers the null checks on the two
// shared ones.
std::vector<Ref<ProfilingChartRenderer>> OverdrawMonitorManager::allCharts() const {
  std::vector<Ref<ProfilingChartRenderer>> charts(cameraCharts_.begin(), cameraCharts_.end());
  if (summaryChart_) charts.emplace_back(summaryChart_);
  if (particleChart_) charts.emplace_back(particleChart_);
  return charts;
}

void OverdrawMonitorManager::UpdateUIRootCanvas(const List<String>& paths) {
  // Entry i belongs to path i, so a change in the number of paths throws away all the canvases
  // found so far.
  if (std::ssize(rootCanvases_) != paths.count()) rootCanvases_.assign(paths.count(), nullptr);
  for (int i = 0; i < paths.count(); ++i) {
    // The search by path runs just for entries still empty, which are tried again on each update
    // until their object appears.
    if (rootCanvases_[i]) continue;
    if (const Ref<GameObject> object = GameObject::Find(paths[i]))
      rootCanvases_[i] = object->GetComponent<Canvas>();
  }
}

void OverdrawMonitorManager::DropDeadMonitors() {
  // Walking backwards means that `RemoveAt` shifts only entries already visited.
  for (int i = monitors_->count() - 1; i >= 0; --i) {
    // A reference of its own, not one into the list, since the monitor is still needed after its
    // entry is removed.
    const Ref<OverdrawMonitor> monitor = monitors_->Get(i);
    if (monitor && !monitor->IsDead()) continue;
    ReleaseAndRemoveProfilingChartFromList(monitor);
    monitors_->RemoveAt(i);
    if (monitor) monitor->Dispose();
  }
}

void OverdrawMonitorManager::ReleaseAndRemoveProfilingChartFromList(
    const Ref<OverdrawMonitor>& monitor) {
  // Not by its name, which cameras may share or change.
  const auto chart = std::ranges::find_if(
      cameraCharts_, [&](const auto& each) { return each->HasSameMontor(monitor); });
  if (chart == cameraCharts_.end()) return;
  (*chart)->UninitializeRenderer();
  cameraCharts_.erase(chart);
}

void OverdrawMonitorManager::Watch(const Ref<Camera>& camera,
                                   const Ref<OverdrawMonitorCfg>& config) {
  // The first test leaves out the monitors' own cameras, which would otherwise get monitors
  // themselves, and so on without end. The second leaves out cameras already watched.
  if (camera->GetComponent<OverdrawMonitor>() || FindOverdrawMonitor(camera)) return;

  const Ref<OverdrawMonitor> monitor = OverdrawMonitor::GetOverdrawMonitor(camera, config);
  monitor->transform()->SetParent(transform());
  monitors_->Add(monitor);

  // Chart settings are chosen by the camera's name, from the custom entries and the default.
  const Ref<CDOverdrawChart> settings = CameraChart::FetchConfig(
      config->overdrawChartDefault, *config->overdrawChartCustom, camera->name());
  const auto chart = New<CameraChart>(monitor->name(), settings, config->chartAppearance, monitor);
  chart->InitializeRenderer();
  cameraCharts_.push_back(chart);
}

// Runs on every update but creates only what is missing. The particle monitor has to come before
// its chart, which takes its name and data from it.
void OverdrawMonitorManager::EnsureSharedCharts(const OverdrawMonitorCfg& config) {
  if (!summaryChart_) {
    // Passes the list itself, which later updates change in place, rather than the monitors of
    // this moment.
    summaryChart_ = New<ProfilingChartRenderer_SummaryOverdraw>(
        "OverdrawSummary", config.overdrawSummaryChart, config.chartAppearance, monitors_);
    summaryChart_->InitializeRenderer();
  }
  if (!particleMonitor_) {
    particleMonitor_ = ParticleMonitor::GetMonitor(transform(), config.particleMonitor);
    // When the monitor had to be made again, a chart that already exists is pointed at the new
    // one.
    if (particleChart_) particleChart_->setMonitor(particleMonitor_);
  }
  if (!particleChart_) {
    particleChart_ = New<ProfilingChartRenderer_Particle>(
        particleMonitor_->name(), config.particleChart, config.chartAppearance, particleMonitor_);
    particleChart_->InitializeRenderer();
  }
}

// Adds the frame's time on each call, so a second call within a frame would count that time twice.
void OverdrawMonitorManager::UpdateProfilingChartFrame() {
  const Ref<OverdrawMonitorCfg> config = OverdrawMonitorCfg::current();
  gatheredTime_ += Time::deltaTime();
  const bool isDue = gatheredTime_ > config->chartUpdateInterval;
  // Subtracting the interval instead of resetting to zero carries the remainder over: with an
  // interval of 0.5, 0.45 + 0.1 = 0.55 is due and leaves 0.05. Just one interval is taken per
  // call, so after a long frame the following calls catch up.
  if (isDue) gatheredTime_ -= config->chartUpdateInterval;

  for (const Ref<ProfilingChartRenderer>& chart : allCharts()) {
    chart->DoUpdateFrame();
    // Forcing makes the charts record and draw on every call, but leaves the timer's rhythm
    // unchanged.
    if (!isDue && !config->forceUpdateEveryFrame) continue;
    chart->DoRecord();
    chart->DoRender();
  }
}

}  // namespace kr
