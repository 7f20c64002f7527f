#pragma once

#include "base/function_ref.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Who is owed a call in the coming frames: running behaviours, routines, and objects to destroy.
/// Whatever joins during a walk is left for the next one.
class FrameLists {
 public:
  static FrameLists& Get();
  ~FrameLists();

  void Add(ScriptedBehaviour& behaviour);
  void Add(RoutineHandle& routine);
  void ScheduleDestruction(const Ref<EngineObject>& object, float delay);

  /// Sends `Start` to the newcomers, and to those that they bring in.
  void StartNewcomers();
  /// Calls every started and running behaviour by execution order, each under its own guard.
  void ForEachBehaviour(FunctionRef<void(ScriptedBehaviour&)> call);
  void ResumeRoutines(Wait::Moment moment);
  void DestroyDueObjects();

 private:
  struct Listed {
    int order;
    Ref<ScriptedBehaviour> behaviour;
  };

  struct Destruction {
    float time;
    Ref<EngineObject> object;
  };

  void DropStopped();

  std::vector<Listed> newcomers_;
  std::vector<Listed> behaviours_;
  std::vector<Ref<RoutineHandle>> routines_;
  std::vector<Destruction> destructions_;
  int walks_ = 0;
};

}  // namespace kr
