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

  /// A place in the order: an updator, a listener, or a gap that the next `Run` closes.
  struct Entry {
    LimitUpdator* updator = nullptr;
    Action<> listener;
    bool removed = false;
  };

  static double Now(Clock clock);

  int Start(Clock clock, double interval, bool once, UpdateHandler handler, Ref<Object> param);
  void Fire(LimitUpdator& updator);
  void CloseGaps();

  IntHashtable<LimitUpdator> updatorMap_;
  std::vector<Ref<LimitUpdator>> freeUpdators_;
  std::vector<Entry> entries_;
  bool hasGaps_ = false;
};

}  // namespace kr
