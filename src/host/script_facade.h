#pragma once

#include <span>

#include "base/array.h"
#include "bridge/mono_helper.h"

namespace kr {

class IScriptConfig;

/// The host's way to start, tick, call and stop the scripts. It may be started again after a
/// clean-up. Main thread only.
class ScriptFacade : public Extends<ScriptFacade> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScriptFacade", Module::Framework);
  using Arguments = Array<Ref<Object>>;

  static Ref<ScriptFacade> instance();

  /// Starts a new script domain, loads the assemblies in order, and ticks it from the next frame
  /// on.
  void InitializeAndStartup(IScriptConfig& config, std::span<const String> startupAssemblies);

  /// Does nothing while no scripts run. What the method throws is logged. `args` may be null.
  void InvokeStaticMethod(const String& assemblyName, const String& nameSpace,
                          const String& className, const String& methodName, const Arguments& args);

  /// The same with its result, which is zero if the method did not run.
  template <class T>
  T InvokeStaticMethodRet(const String& assemblyName, const String& nameSpace,
                          const String& className, const String& methodName,
                          const Arguments& args) {
    return KR_MonoHelper::GetGenericReturn<T>(
        Invoke(assemblyName, nameSpace, className, methodName, args));
  }

  /// Stops the tick and unloads the script domain. Called by a script, it leaves the unloading to
  /// the start of the next frame.
  void Cleanup();

 private:
  static ScriptPtr Invoke(const String& assemblyName, const String& nameSpace,
                          const String& className, const String& methodName, const Arguments& args);
  static void OnUpdate(const Ref<Object>& unused);

  int scriptTickUpdator_ = -1;
};

}  // namespace kr
