#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class MonoEventListener;
class ScriptFacade;

/// Turns the first scene into a running game: checks the asset store, starts the scripts, and stops
/// them when the application quits. One is alive at a time; a second destroys its own object.
class HostGame : public Extends<HostGame, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("HostGame", Module::Game);

  /// The memory value that counts the hosts of this process, from 1.
  static constexpr const char* kGameProcessId = "GameProcessID";
  static constexpr const char* kGameWrapperAssemblyName = "ScriptInterface";
  static constexpr const char* kGameScriptAssemblyName = "ScriptProj";
  static constexpr const char* kGameScriptEntrypoint = "GameLaunch";
  static constexpr const char* kGameSceneName = "GameScene";
  static constexpr const char* kHostGameSwitcher = "HostGameSwitcher";

  /// What the scripts' `GameLaunch.Initialize` learns about the package.
  class LaunchContext : public Extends<LaunchContext> {
   public:
    static constexpr TypeDecl kType = DeclareClass("HostGame+LaunchContext", Module::Game);

    String packageGameVer;
    String packageMetaVer;
    String packageLocaleVer;
    String gameSceneName;
    bool forceBundleMode = false;
    bool forceHotUpdate = false;
    bool releaseEnv = false;
    bool buildPack = false;
  };

  /// Starts the game afresh over the next frames, with whatever the hot update has delivered. The
  /// screen keeps its last picture meanwhile. Ignored during a reset and without a live host.
  static void Reset();
  static bool isResetting();

  // Strings that outlive resets.
  static String GetMemoryValue(const String& key);
  static void SetMemoryValue(const String& key, const String& value);
  static bool DeleteMemoryValue(const String& key);
  static bool HasMemoryValue(const String& key);
  static Array<String> GetMemoryKeys();

  void Awake() override;
  void Start() override;

 private:
  static void InitExceptionHandler();
  void DoInitialize();
  void CallEntryPoint(const char* method, const Array<Ref<Object>>& arguments);
  void BeforeApplicationQuit();

  static Routine DoReset(Ref<MonoEventListener> switcher, Ref<HostGame> oldGame);

  Ref<ScriptFacade> scriptFacade_;
};

}  // namespace kr
