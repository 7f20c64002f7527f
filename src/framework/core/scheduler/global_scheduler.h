#pragma once

#include <memory>

#include "framework/core/scheduler/update_facade.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class UpdateTable;

/// The framework's per-frame clock: a component that the first scene carries, and that must be
/// awake before anything is registered. In each late update it runs what other threads have posted
/// and then every updator that is due, in the order of registration.
///
/// Everything but `RunToMainThread` belongs to the main thread.
class GlobalScheduler : public Extends<GlobalScheduler, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("GlobalScheduler", Module::Framework);

  /// Each gives the updator's id, or logs an error and gives 0 for a null handler. Intervals count
  /// from the registration or the last firing, in frames or in seconds of `RealTimer`; a late
  /// firing is not made up for. An exception from a handler ends that frame's step.
  static int AddFrameLimitUpdator(int interval, UpdateHandler handler, Ref<Object> param = nullptr);
  static int AddTimeLimitUpdator(float interval, UpdateHandler handler,
                                 Ref<Object> param = nullptr);
  static int CallOnceFrame(int delayFrames, UpdateHandler handler, Ref<Object> param = nullptr);
  static int CallOnce(float delayTime, UpdateHandler handler, Ref<Object> param = nullptr);

  /// Whether one is awake to take registrations. Without one, they throw.
  static bool isAwake() { return Live() != nullptr; }

  /// Sets a positive `id` to 0. These three ignore an id that names nothing.
  static void RemoveLimitUpdator(int& id);
  static bool IsValid(int id);
  static void SetActive(int id, bool active);

  /// Runs the action now on the main thread; from any other, in the next late update.
  static void RunToMainThread(Action<> action);

  /// Nothing registered or posted so far runs again. The ids stay valid.
  static void ClearAll();

  /// The event `updateEvent`, whose listeners take their turns among the updators.
  static void AddUpdateEvent(const Action<>& listener);
  static void RemoveUpdateEvent(const Action<>& listener);

  static Ref<RoutineHandle> StartYieldCoroutine(Routine routine);
  static void StopYieldCoroutine(const Ref<RoutineHandle>& routine);
  static void StopAllYieldCoroutine();

  GlobalScheduler();
  ~GlobalScheduler() override;

  void Awake() final;
  void LateUpdate() final;

 protected:
  virtual void DoAwake() {}
  virtual void DoLateUpdate();
  void DropReferences() override;

 private:
  static GlobalScheduler* Live();
  static GlobalScheduler& Instance();

  std::shared_ptr<UpdateTable> table_;
};

}  // namespace kr
