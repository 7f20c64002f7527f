#include "host/script_facade.h"

#include "base/service.h"
#include "bridge/mono_env.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "host/script_config/script_config.h"
#include "platform/engine/services/main_thread.h"

namespace kr {
namespace {

struct FacadeInUse {
  Ref<ScriptFacade> facade = New<ScriptFacade>();
};

void UnloadOnceNoScriptRuns(int64_t environment) {
  if (KR_MonoEnv::scriptEnvId() != environment) return;
  if (!KR_MonoEnv::isScriptRunning()) return KR_MonoEnv::Cleanup(false);
  MainThread::Post([environment] { UnloadOnceNoScriptRuns(environment); });
}

}  // namespace

Ref<ScriptFacade> ScriptFacade::instance() {
  return Service<FacadeInUse>().facade;
}

void ScriptFacade::InitializeAndStartup(IScriptConfig& config,
                                        std::span<const String> startupAssemblies) {
  const String libraryDirectory = config.libraryDirectory();
  const String configDirectory = config.configDirectory();
  const String overrideConfig = config.overrideConfig();
  KR_MonoEnv::Init(libraryDirectory, configDirectory, overrideConfig, config.imageLoadFunc());
  for (const String& name : startupAssemblies) KR_MonoEnv::LoadAssembly(name);
  scriptTickUpdator_ =
      GlobalScheduler::AddFrameLimitUpdator(1, Action<Ref<Object>>::Bind<&OnUpdate>(), nullptr);
}

void ScriptFacade::InvokeStaticMethod(const String& assemblyName, const String& nameSpace,
                                      const String& className, const String& methodName,
                                      const Arguments& args) {
  Invoke(assemblyName, nameSpace, className, methodName, args);
}

void ScriptFacade::Cleanup() {
  GlobalScheduler::RemoveLimitUpdator(scriptTickUpdator_);
  UnloadOnceNoScriptRuns(KR_MonoEnv::scriptEnvId());
}

ScriptPtr ScriptFacade::Invoke(const String& assemblyName, const String& nameSpace,
                               const String& className, const String& methodName,
                               const Arguments& args) {
  const std::vector<Ref<Object>> values = args ? args.ToVector() : std::vector<Ref<Object>>();
  return KR_MonoEnv::InvokeMonoStaticMethod(assemblyName, nameSpace, className, methodName, values);
}

void ScriptFacade::OnUpdate(const Ref<Object>&) {
  KR_MonoEnv::Tick();
}

}  // namespace kr
