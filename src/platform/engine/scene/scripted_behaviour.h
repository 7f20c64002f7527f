#pragma once

#include "base/members.h"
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
  /// Starts the routine that the reflected method of this name returns, the method taking no
  /// parameter, or one that fits `argument`. Logs an error and gives null if there is none.
  Ref<RoutineHandle> StartRoutine(std::string_view method);
  Ref<RoutineHandle> StartRoutine(std::string_view method, const Ref<Object>& argument);
  void StopRoutine(const Ref<RoutineHandle>& routine);
  /// Stops every routine that was started under this name.
  void StopRoutine(std::string_view method);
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

  /// A routine, or a delayed call, with the name of the method it runs.
  struct NamedRoutine {
    std::string method;
    Ref<RoutineHandle> routine;
  };

  void OnRunningChanged() override;
  void OnObjectInactive() override { StopAllRoutines(); }
  Routine CallAfter(std::string method, float delay, float interval);
  Ref<RoutineHandle> StartNamed(std::string_view method, MethodInfo::Arguments arguments);

  std::vector<Ref<RoutineHandle>> routines_;
  std::vector<NamedRoutine> named_;
  std::vector<NamedRoutine> calls_;
  bool listed_ = false;
  bool started_ = false;
};

}  // namespace kr
