/*
 * Static calls reach an `UpdateTable` through the one live scheduler, which `Awake` records in a
 * service and `DropReferences` takes out again. Registering without a live scheduler throws,
 * whereas removing or switching an updator then has no effect. Each late update runs the posted
 * actions first and the table second. The lock covers the posted queue alone; the table has none
 * and relies on the main thread.
 */
#include "framework/core/scheduler/global_scheduler.h"

#include <mutex>

#include "framework/core/scheduler/update_table.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/main_thread.h"

namespace kr {
namespace {

struct CurrentScheduler {
  Ref<GlobalScheduler> instance;
};

/// Not a service, since those are the main thread's alone. The scheduler's end empties it.
class PostedActions {
 public:
  static PostedActions& Get() {
    static PostedActions posted;
    return posted;
  }

  void Add(Action<> action) {
    const std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
  }

  // Empties the queue under the lock but lets the caller run the actions outside it, so other
  // threads can post meanwhile. What they add waits for the next late update.
  std::vector<Action<>> TakeAll() {
    const std::lock_guard lock(mutex_);
    return std::exchange(actions_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<Action<>> actions_;
};

}  // namespace

GlobalScheduler::GlobalScheduler() : table_(std::make_shared<UpdateTable>()) {}
GlobalScheduler::~GlobalScheduler() = default;

GlobalScheduler* GlobalScheduler::Live() {
  const CurrentScheduler* current = ExistingService<CurrentScheduler>();
  return current && current->instance ? current->instance.get() : nullptr;
}

GlobalScheduler& GlobalScheduler::Instance() {
  if (GlobalScheduler* scheduler = Live()) return *scheduler;
  throw NullReferenceException("No GlobalScheduler is awake.");
}

void GlobalScheduler::Awake() {
  // A second scheduler removes its whole game object and skips `DoAwake`, so the first keeps the
  // slot and its updators.
  if (Live()) {
    Destroy(gameObject());
    return;
  }
  Service<CurrentScheduler>().instance = this;
  KeepAcrossScenes(gameObject());
  DoAwake();
}

void GlobalScheduler::LateUpdate() {
  // A scheduler that is not the recorded one must not drain the posted actions.
  if (Live() != this) return;
  for (const Action<>& action : PostedActions::Get().TakeAll()) Guarded(action);
  DoLateUpdate();
}

void GlobalScheduler::DoLateUpdate() {
  // Shared, because a handler may destroy the scheduler.
  if (const std::shared_ptr<UpdateTable> table = table_) table->Run();
}

void GlobalScheduler::DropReferences() {
  if (Live() == this) {
    // `ClearAll` finds the scheduler through the slot, so it has to run before the slot is
    // emptied.
    ClearAll();
    Service<CurrentScheduler>().instance = nullptr;
  }
  table_.reset();
  Super::DropReferences();
}

// An interval of 3 registered in frame 10 first fires in frame 13, then in 16. With 0 or less it
// fires in every late update.
int GlobalScheduler::AddFrameLimitUpdator(int interval, UpdateHandler handler, Ref<Object> param) {
  return Instance().table_->AddFrameLimitUpdatorMethod(interval, std::move(handler),
                                                       std::move(param));
}

int GlobalScheduler::AddTimeLimitUpdator(float interval, UpdateHandler handler, Ref<Object> param) {
  return Instance().table_->AddTimeLimitUpdatorMethod(interval, std::move(handler),
                                                      std::move(param));
}

int GlobalScheduler::CallOnceFrame(int delayFrames, UpdateHandler handler, Ref<Object> param) {
  // The int selects the table's overload that counts frames; the float in `CallOnce` selects the
  // one for seconds.
  return Instance().table_->CallOnceMethod(delayFrames, std::move(handler), std::move(param));
}

int GlobalScheduler::CallOnce(float delayTime, UpdateHandler handler, Ref<Object> param) {
  return Instance().table_->CallOnceMethod(delayTime, std::move(handler), std::move(param));
}

// The variable is written first: the handler may hold the last reference to its owner.
void GlobalScheduler::RemoveLimitUpdator(int& id) {
  if (id <= 0) return;
  const int removed = std::exchange(id, 0);
  if (GlobalScheduler* scheduler = Live()) scheduler->table_->RemoveLimitUpdatorMethod(removed);
}

bool GlobalScheduler::IsValid(int id) {
  // Still true for an updator that `ClearAll` has silenced, since its id stays in the map.
  return Live() && Live()->table_->IsValidMethod(id);
}

void GlobalScheduler::SetActive(int id, bool active) {
  // Switching off leaves the time of the last firing alone, so an updator whose interval has
  // passed meanwhile fires in the first late update after it is switched on.
  if (GlobalScheduler* scheduler = Live()) scheduler->table_->SetActiveMethod(id, active);
}

void GlobalScheduler::RunToMainThread(Action<> action) {
  if (MainThread::IsCurrent()) {
    // Overtakes actions that are still queued, and an exception reaches the caller.
    action();
  } else {
    PostedActions::Get().Add(std::move(action));
  }
}

void GlobalScheduler::ClearAll() {
  GlobalScheduler* scheduler = Live();
  if (!scheduler) return;
  scheduler->table_->Silence();
  // The list is dropped without being run.
  PostedActions::Get().TakeAll();
}

void GlobalScheduler::AddUpdateEvent(const Action<>& listener) {
  Instance().table_->AddListener(listener);
}

void GlobalScheduler::RemoveUpdateEvent(const Action<>& listener) {
  // Of a listener added twice, the later entry goes.
  if (GlobalScheduler* scheduler = Live()) scheduler->table_->RemoveListener(listener);
}

Ref<RoutineHandle> GlobalScheduler::StartYieldCoroutine(Routine routine) {
  return Instance().StartRoutine(std::move(routine));
}

void GlobalScheduler::StopYieldCoroutine(const Ref<RoutineHandle>& routine) {
  Instance().StopRoutine(routine);
}

void GlobalScheduler::StopAllYieldCoroutine() {
  Instance().StopAllRoutines();
}

}  // namespace kr
