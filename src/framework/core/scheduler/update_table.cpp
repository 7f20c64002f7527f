#include "framework/core/scheduler/update_table.h"

#include <optional>

#include "base/scope_exit.h"
#include "framework/core/scheduler/real_timer.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

constexpr int kInitialCapacity = 20;

/// Outlives any one scheduler, so that a stale id never names a later scheduler's updator.
struct IdCounter {
  int last = 0;
};

}  // namespace

struct UpdateTable::LimitUpdator : Object {
  int id = 0;
  bool active = false;
  bool once = false;
  Clock clock = Clock::Frames;
  double interval = 0;
  double lastFiring = 0;
  UpdateHandler handler;
  Ref<Object> param;
  std::optional<size_t> position;  // In `entries_`.
};

UpdateTable::UpdateTable() : updatorMap_(kInitialCapacity) {}
UpdateTable::~UpdateTable() = default;

int UpdateTable::AddTimeLimitUpdatorMethod(float interval, UpdateHandler updateHandler,
                                           Ref<Object> param) {
  return Start(Clock::Seconds, interval, false, std::move(updateHandler), std::move(param));
}

int UpdateTable::AddFrameLimitUpdatorMethod(int interval, UpdateHandler updateHandler,
                                            Ref<Object> param) {
  return Start(Clock::Frames, interval, false, std::move(updateHandler), std::move(param));
}

int UpdateTable::CallOnceMethod(int delayFrames, UpdateHandler updateHandler, Ref<Object> param) {
  return Start(Clock::Frames, delayFrames, true, std::move(updateHandler), std::move(param));
}

int UpdateTable::CallOnceMethod(float delayTimes, UpdateHandler updateHandler, Ref<Object> param) {
  return Start(Clock::Seconds, delayTimes, true, std::move(updateHandler), std::move(param));
}

double UpdateTable::Now(Clock clock) {
  return clock == Clock::Frames ? Time::frameCount() : RealTimer::elapsedSeconds();
}

int UpdateTable::Start(Clock clock, double interval, bool once, UpdateHandler handler,
                       Ref<Object> param) {
  if (!handler) {
    Log::Error("Add Updator Error");
    return 0;
  }
  if (freeUpdators_.empty()) freeUpdators_.push_back(New<LimitUpdator>());
  const Ref<LimitUpdator> updator = std::move(freeUpdators_.back());
  freeUpdators_.pop_back();

  int& id = Service<IdCounter>().last;
  do {
    id = id == INT32_MAX ? 1 : id + 1;
  } while (updatorMap_.ContainsKey(id));

  updator->id = id;
  updator->active = true;
  updator->once = once;
  updator->clock = clock;
  updator->interval = interval;
  updator->lastFiring = Now(clock);
  updator->handler = std::move(handler);
  updator->param = std::move(param);
  updator->position = entries_.size();
  entries_.push_back({updator.get()});
  updatorMap_.Set(id, updator);
  return id;
}

void UpdateTable::RemoveLimitUpdatorMethod(int id) {
  const Ref<LimitUpdator> updator = updatorMap_.Remove(id);
  if (!updator) return;
  if (updator->position) entries_[*updator->position] = {.removed = true};
  hasGaps_ = true;
  updator->id = 0;
  freeUpdators_.push_back(updator);

  // Let go last: their destructors may come back to the table.
  const UpdateHandler handler = std::move(updator->handler);
  const Ref<Object> param = std::move(updator->param);
}

bool UpdateTable::IsValidMethod(int id) const {
  return updatorMap_.ContainsKey(id);
}

void UpdateTable::SetActiveMethod(int id, bool active) {
  if (const Ref<LimitUpdator> updator = updatorMap_[id]) updator->active = active;
}

void UpdateTable::AddListener(const Action<>& listener) {
  if (listener) entries_.push_back({.listener = listener});
}

// The listener stays in its entry, since a run in progress still calls it, as with any event.
void UpdateTable::RemoveListener(const Action<>& listener) {
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (entry->removed || entry->updator || entry->listener != listener) continue;
    entry->removed = hasGaps_ = true;
    return;
  }
}

void UpdateTable::Run() {
  if (hasGaps_) CloseGaps();
  const double frame = Now(Clock::Frames);
  for (size_t i = 0, count = entries_.size(); i < count; ++i) {
    LimitUpdator* updator = entries_[i].updator;
    if (!updator) {
      entries_[i].listener.Raise();
    } else if (updator->active) {
      const double now = updator->clock == Clock::Frames ? frame : Now(Clock::Seconds);
      if (now - updator->lastFiring < updator->interval) continue;
      updator->lastFiring = now;
      Fire(*updator);
    }
  }
}

// The handler may remove its own updator, which a new registration may then reuse. So handler and
// parameter are moved out for the call, which is cheaper than sharing them, and go back only if
// the updator still has the same id.
void UpdateTable::Fire(LimitUpdator& updator) {
  const int id = updator.id;
  UpdateHandler handler = std::move(updator.handler);
  Ref<Object> param = std::move(updator.param);
  const ScopeExit putBack([&] {
    if (updator.id != id) return;
    updator.handler = std::move(handler);
    updator.param = std::move(param);
  });

  handler.CallBorrowed(param);
  if (updator.once) RemoveLimitUpdatorMethod(id);
}

void UpdateTable::CloseGaps() {
  hasGaps_ = false;
  std::vector<Action<>> dropped;
  size_t kept = 0;
  for (Entry& entry : entries_) {
    if (!entry.removed) {
      if (entry.updator) entry.updator->position = kept;
      std::swap(entries_[kept++], entry);
    } else if (entry.listener) {
      dropped.push_back(std::move(entry.listener));
    }
  }
  entries_.resize(kept);
}

void UpdateTable::Silence() {
  for (Entry& entry : entries_) {
    if (entry.updator) entry.updator->position.reset();
  }
  hasGaps_ = true;
  std::exchange(entries_, std::vector<Entry>(entries_.size(), {.removed = true}));
}

}  // namespace kr
