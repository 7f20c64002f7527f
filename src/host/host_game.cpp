/*
 * Runs one host at a time through start, quit and reset. Awake claims the shared instance, checks
 * the assets and starts the scripts; Start then calls their second entry point. A reset gives up
 * the instance, tears the old game down behind a cover and loads scene 0, whose new host claims
 * the instance again. What has to outlast a single host is kept in HostProcess or in the memory
 * values.
 */
#include "host/host_game.h"

#include <unistd.h>

#include "base/box.h"
#include "base/service.h"
#include "framework/components/android/exception_handler.h"
#include "framework/components/lifecycle/mono_event_listener.h"
#include "framework/components/lifecycle/unique_mono_event_listener.h"
#include "framework/core/download/crc32.h"
#include "framework/core/scheduler/real_timer.h"
#include "framework/core/util/common_util.h"
#include "framework/core/util/memory_environment.h"
#include "host/asset_check.h"
#include "host/build_info.h"
#include "host/reset/reset_cover.h"
#include "host/reset/teardown.h"
#include "host/script_config/android_script_config.h"
#include "host/script_facade.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"

namespace kr {
namespace {

// State that passes from one host to the next. `instance` is null from the start of a reset until
// the new host wakes, and `reset` is null until the first reset.
struct HostProcess {
  Ref<HostGame> instance;
  Ref<RoutineHandle> reset;
  int hostProcessId = 0;
  bool exceptionHandlerSet = false;
};

HostProcess& Process() {
  return Service<HostProcess>();
}

void ReportFailure(const String& condition, const String& stackTrace, LogType type) {
  if (type == LogType::Error || type == LogType::Exception) {
    ExceptionHandler::Handler(condition, stackTrace);
  }
}

Ref<HostGame::LaunchContext> NewLaunchContext() {
  const auto context = New<HostGame::LaunchContext>();
  context->packageGameVer = build_info::kPackageGameVersion;
  context->packageMetaVer = build_info::kPackageMetaVersion;
  context->packageLocaleVer = build_info::kPackageLocaleVersion;
  context->gameSceneName = HostGame::kGameSceneName;
  context->forceBundleMode = build_info::kForceBundleMode;
  context->forceHotUpdate = build_info::kForceHotUpdate;
  context->releaseEnv = build_info::kReleaseEnvironment;
  context->buildPack = build_info::kBuildPack;
  return context;
}

}  // namespace

void HostGame::Awake() {
  HostProcess& process = Process();
  // A duplicate leaves before it touches any shared state. Its `scriptFacade_` stays null, so its
  // Start would do nothing.
  if (process.instance) return Destroy(gameObject());
  process.instance = this;
  KeepAcrossScenes(gameObject());

  RealTimer::Reset();
  // Raised before it is stored: the first host writes "1", and the host after one reset writes
  // "2".
  SetMemoryValue(kGameProcessId, std::to_string(++process.hostProcessId));
  CommonUtil::setMainThreadId(gettid());
  UniqueMonoEventListener::instance()->onApplicationQuit =
      Action<>::Bind<&HostGame::BeforeApplicationQuit>(this);
  InitExceptionHandler();
  DoInitialize();
}

void HostGame::Start() {
  if (scriptFacade_) CallEntryPoint("Start", ScriptFacade::Arguments::Of({gameObject()}));
}

void HostGame::InitExceptionHandler() {
  // The listener is bound to no host and stays registered across resets. Without this flag, each
  // reset would add another one and errors would be reported several times.
  if (std::exchange(Process().exceptionHandlerSet, true)) return;
  Log::AddThreadedListener(LogCallback::Bind<&ReportFailure>());
}

void HostGame::DoInitialize() {
  Crc32::InitializeDefaultTable();
  RealTimer::Reset();
  // Sets the file search paths, which must be in place before the script configuration below is
  // made. If it throws, `scriptFacade_` is still null, and Start and the quit hook skip the
  // scripts.
  DoAssetCheck();

  AndroidScriptConfig config;
  const String assemblies[] = {kGameWrapperAssemblyName, kGameScriptAssemblyName};
  scriptFacade_ = ScriptFacade::instance();
  scriptFacade_->InitializeAndStartup(config, assemblies);
  CallEntryPoint("Initialize", ScriptFacade::Arguments::Of({gameObject(), NewLaunchContext()}));
}

void HostGame::CallEntryPoint(const char* method, const Array<Ref<Object>>& arguments) {
  scriptFacade_->InvokeStaticMethod(kGameScriptAssemblyName, "", kGameScriptEntrypoint, method,
                                    arguments);
}

void HostGame::BeforeApplicationQuit() {
  if (!scriptFacade_) return;
  Log::Info("Quit");
  // The member is cleared before the cleanup runs, so a second call finds null and returns.
  std::exchange(scriptFacade_, nullptr)->Cleanup();
}

void HostGame::Reset() {
  if (isResetting() || !Process().instance) return;
  // The reset runs on an object of its own, because the teardown destroys the old host's object
  // halfway through.
  const auto switcher = GameObject::Create(kHostGameSwitcher)->AddComponent<MonoEventListener>();
  KeepAcrossScenes(switcher->gameObject());
  // With the old host still in place, Awake would take the new one for a duplicate and destroy it.
  const Ref<HostGame> oldGame = std::exchange(Process().instance, nullptr);
  Process().reset = switcher->StartRoutine(DoReset(switcher, oldGame));
}

bool HostGame::isResetting() {
  return Process().reset && !Process().reset->isDone();
}

Routine HostGame::DoReset(Ref<MonoEventListener> switcher, Ref<HostGame> oldGame) {
  // The cover must be up before anything is torn down, or the screen would show the game being
  // taken apart.
  co_await Wait::For(switcher->StartRoutine(ShowScreenshotWhenReset(switcher)));
  co_await Wait::NextFrame();

  // Taken from the old host, so that its quit hook finds nothing left to do.
  StopOldGame(std::exchange(oldGame->scriptFacade_, nullptr));
  // The frame ends between the two halves, as the second one expects the objects that used the
  // assets to be gone.
  co_await Wait::EndOfFrame();

  ReleaseOldResources();
  co_await Wait::For(SceneManager::LoadSceneAsync(0));

  Guarded(BuiltInResources::UnloadUnusedAssets);
  // Comes last: the switcher carries the cover, which disappears with it.
  Destroy(switcher->gameObject());
}

String HostGame::GetMemoryValue(const String& key) {
  return MemoryEnvironment::GetValue(key);
}

void HostGame::SetMemoryValue(const String& key, const String& value) {
  MemoryEnvironment::SetValue(key, value);
}

bool HostGame::DeleteMemoryValue(const String& key) {
  return MemoryEnvironment::DeleteValue(key);
}

bool HostGame::HasMemoryValue(const String& key) {
  return MemoryEnvironment::HasValue(key);
}

Array<String> HostGame::GetMemoryKeys() {
  return MemoryEnvironment::GetKeys();
}

}  // namespace kr
