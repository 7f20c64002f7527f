#pragma once

#include <vector>

#include "framework/core/containers/int_hashtable.h"
#include "framework/core/scheduler/update_facade.h"

namespace kr {

/// The scheduler's updators and plain listeners, in the order in which they were registered.
/// Registering and removing take constant time and, once the table has grown, no allocation.
class UpdateTable final : public IUpdateFacade {
 public:
  UpdateTable();
  ~UpdateTable() override;

  int AddTimeLimitUpdatorMethod(float interval, UpdateHandler updateHandler,
                                Ref<Object> param) override;
  int AddFrameLimitUpdatorMethod(int interval, UpdateHandler updateHandler,
                                 Ref<Object> param) override;
  int CallOnceMethod(int delayFrames, UpdateHandler updateHandler, Ref<Object> param) override;
  int CallOnceMethod(float delayTimes, UpdateHandler updateHandler, Ref<Object> param) override;
  void RemoveLimitUpdatorMethod(int id) override;
  bool IsValidMethod(int id) const override;
  void SetActiveMethod(int id, bool active) override;

  void AddListener(const Action<>& listener);
  void RemoveListener(const Action<>& listener);

  /// Fires what is due among the entries that were there when the call began. An exception from a
  /// handler ends the call.
  void Run();

  /// Nothing registered so far fires again, but the ids stay valid.
  void Silence();

 private:
  enum class Clock { Frames, Seconds };
  struct LimitUpdator;
  struct FiringScope;

  /// A place in the order: an updator, a listener, or a gap that the next `Run` closes. What a run
  /// reads of an updator is copied here, so that a frame walks this array alone and leaves the
  /// updators, which live elsewhere on the heap, alone until something is due.
  struct Entry {
    LimitUpdator* updator = nullptr;
    /// The handler's function and target, or null when the handler combines several.
    UpdateHandler::Function call = nullptr;
    Object* target = nullptr;
    double interval = 0;
    double lastFiring = 0;
    Action<> listener;
    Clock clock = Clock::Frames;
    bool active = false;
    bool once = false;
    bool removed = false;
  };

  static double Now(Clock clock);

  int Start(Clock clock, double interval, bool once, UpdateHandler handler, Ref<Object> param);
  void Fire(const Entry& entry);
  bool IsFiring(const LimitUpdator* updator) const;
  void Recycle(const Ref<LimitUpdator>& updator);
  void RecycleRetired();
  void CloseGaps();

  IntHashtable<LimitUpdator> updatorMap_;
  std::vector<Ref<LimitUpdator>> freeUpdators_;
  std::vector<Entry> entries_;
  bool hasGaps_ = false;
  /// The innermost handler call in progress, whose callers' calls are linked from it.
  const FiringScope* firing_ = nullptr;
  /// Updators removed during their own call, which go back to the pool once no call is running.
  std::vector<Ref<LimitUpdator>> retired_;
};

}  // namespace kr
