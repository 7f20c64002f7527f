#pragma once

#include "framework/components/lifecycle/update_time_info.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// The one relay through which the scripts get the frame's rhythm, the application's life events
/// and the Android side's messages.
class UniqueMonoEventListener : public Extends<UniqueMonoEventListener, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("UniqueMonoEventListener", Module::Framework);
  static void Reflect(MemberTable& members);

  /// Made on first use, on an object that survives scene loads.
  static Ref<UniqueMonoEventListener> instance();

  /// Drops the scripts' callbacks, tells them once that they quit, and forgets the relay, which
  /// lives on with the host's quit hook. The next `instance` is a new one.
  static void ClearAll();

  /// The Android side's message: a JSON object with the texts "name" and "content". A relay that
  /// `ClearAll` forgot hands it on to the one in use, if there is one.
  void OnNativePluginMessage(const String& raw);

  void Awake() override;
  void Start() override { RelayWithTime(scriptOnStart); }
  void FixedUpdate() override { RelayWithTime(scriptOnFixedUpdate); }
  void Update() override { RelayWithTime(scriptOnUpdate); }
  void LateUpdate() override { RelayWithTime(scriptOnLateUpdate); }
  void OnApplicationFocus(bool focused) override { scriptOnApplicationFocus.Raise(focused); }
  void OnApplicationPause(bool paused) override { scriptOnApplicationPause.Raise(paused); }
  void OnApplicationQuit() override;

  Action<UpdateTimeInfo> scriptOnStart;
  Action<UpdateTimeInfo> scriptOnFixedUpdate;
  Action<UpdateTimeInfo> scriptOnUpdate;
  Action<UpdateTimeInfo> scriptOnLateUpdate;
  Action<bool> scriptOnApplicationFocus;
  Action<bool> scriptOnApplicationPause;
  Action<> scriptOnApplicationQuit;
  Action<> scriptOnEndOfFrame;
  /// Receives the name and the content.
  Action<String, String> scriptOnNativePluginMessage;
  /// The host's quit hook, which runs after the scripts', also after those of a relay that
  /// replaced this one.
  Action<> onApplicationQuit;

 protected:
  void DropReferences() override;

 private:
  static void RelayWithTime(const Action<UpdateTimeInfo>& callback) {
    if (callback) callback(UpdateTimeInfo::Now());
  }

  Routine RelayEndsOfFrames();
  void ClearScriptCallbacks();
  /// Once, whichever relay is told of the quit first.
  void TellScriptsOfQuit();

  bool toldScriptsOfQuit_ = false;
};

}  // namespace kr
