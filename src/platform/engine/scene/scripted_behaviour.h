#pragma once

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/routine.h"

namespace kr {

/// A behaviour that takes part in the frame while it is active and enabled, and runs routines.
/// `Start` comes once, before its first update.
class ScriptedBehaviour : public Extends<ScriptedBehaviour, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.ScriptedBehaviour", Module::Engine);

  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  /// Draws immediate-mode panels; called by the GUI, not by the frame itself.
  virtual void OnGUI() {}

  /// A renderer on the same object has come into, or left, every camera's view.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  /// Runs the routine's first step at once. It ends early when the object becomes inactive or the
  /// behaviour is destroyed. On an inactive object it logs an error and gives null.
  Ref<RoutineHandle> StartRoutine(Routine routine);
  void StopRoutine(const Ref<RoutineHandle>& routine);
  void StopAllRoutines();

  /// Calls a reflected method without parameters after `delay` seconds, even while inactive.
  void CallLater(std::string_view method, float delay);
  /// The same, and then again every `interval` seconds if that is positive.
  void CallRepeatedly(std::string_view method, float delay, float interval);
  bool HasPendingCall(std::string_view method) const;
  /// Whether any call is pending.
  bool HasPendingCall() const;
  void CancelCall(std::string_view method);
  void CancelAllCalls();

  /// Kept for the scripts: the GUI lays out every panel the same way.
  bool useGuiLayout = true;

 protected:
  void DropReferences() override;

 private:
  friend class FrameLists;

  struct PendingCall {
    std::string method;
    Ref<RoutineHandle> routine;
  };

  void OnRunningChanged() override;
  void OnObjectInactive() override { StopAllRoutines(); }
  Routine CallAfter(std::string method, float delay, float interval);

  std::vector<Ref<RoutineHandle>> routines_;
  std::vector<PendingCall> calls_;
  bool listed_ = false;
  bool started_ = false;
};

}  // namespace kr
