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
  UpdateHandler handler;
  Ref<Object> param;
  std::optional<size_t> position;  // In `entries_`.
};

/// Lives on the stack for the length of one handler call.
struct UpdateTable::FiringScope {
  const LimitUpdator* updator;
  const FiringScope* outer;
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

  // A delegate never changes, so its function and target may be called without it for as long
  // as the updator holds it. A combined one goes through the delegate.
  const DelegateObject& callback = handler.untyped();
  const auto call = reinterpret_cast<UpdateHandler::Function>(callback.function());

  updator->id = id;
  updator->handler = std::move(handler);
  updator->param = std::move(param);
  updator->position = entries_.size();
  entries_.push_back({.updator = updator.get(),
                      .call = call,
                      .target = callback.target(),
                      .interval = interval,
                      .lastFiring = Now(clock),
                      .clock = clock,
                      .active = true,
                      .once = once});
  updatorMap_.Set(id, updator);
  return id;
}

void UpdateTable::RemoveLimitUpdatorMethod(int id) {
  const Ref<LimitUpdator> updator = updatorMap_.Remove(id);
  if (!updator) return;
  if (updator->position) entries_[*updator->position] = {.removed = true};
  hasGaps_ = true;
  updator->id = 0;
  // A handler that removes its own updator still runs, with its parameter, and may register
  // others meanwhile: so the updator is reused only once its call is over.
  if (IsFiring(updator.get())) {
    retired_.push_back(updator);
  } else {
    Recycle(updator);
  }
}

void UpdateTable::Recycle(const Ref<LimitUpdator>& updator) {
  freeUpdators_.push_back(updator);

  // Let go last: their destructors may come back to the table.
  const UpdateHandler handler = std::move(updator->handler);
  const Ref<Object> param = std::move(updator->param);
}

bool UpdateTable::IsFiring(const LimitUpdator* updator) const {
  for (const FiringScope* scope = firing_; scope; scope = scope->outer) {
    if (scope->updator == updator) return true;
  }
  return false;
}

bool UpdateTable::IsValidMethod(int id) const {
  return updatorMap_.ContainsKey(id);
}

void UpdateTable::SetActiveMethod(int id, bool active) {
  const Ref<LimitUpdator> updator = updatorMap_[id];
  if (updator && updator->position) entries_[*updator->position].active = active;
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

// The entry may move while the handler runs, as others register: what is needed of it is read
// first. The updator itself stays put and keeps its handler and parameter until the call is over.
// Inlined into `Run`: with thousands of updators due, the call would cost more than its body.
[[gnu::always_inline]] inline void UpdateTable::Fire(const Entry& entry) {
  LimitUpdator& updator = *entry.updator;
  const UpdateHandler::Function call = entry.call;
  Object* const target = entry.target;
  const int onceId = entry.once ? updator.id : 0;

  const FiringScope scope{&updator, firing_};
  firing_ = &scope;
  const ScopeExit leave([&] {
    firing_ = scope.outer;
    if (!firing_ && !retired_.empty()) RecycleRetired();
  });

  if (call) {
    call(target, updator.param);
  } else {
    updator.handler.CallBorrowed(updator.param);
  }
  if (onceId) RemoveLimitUpdatorMethod(onceId);
}

void UpdateTable::Run() {
  if (hasGaps_) CloseGaps();
  const double frame = Now(Clock::Frames);
  for (size_t i = 0, count = entries_.size(); i < count; ++i) {
    Entry& entry = entries_[i];
    if (!entry.updator) {
      entry.listener.Raise();
    } else if (entry.active) {
      const double now = entry.clock == Clock::Frames ? frame : Now(Clock::Seconds);
      if (now - entry.lastFiring < entry.interval) continue;
      entry.lastFiring = now;
      Fire(entry);
    }
  }
}

// Keeps the list's room, since updators that fire once come through here every time.
void UpdateTable::RecycleRetired() {
  std::vector<Ref<LimitUpdator>> retired = std::exchange(retired_, {});
  for (const Ref<LimitUpdator>& updator : retired) Recycle(updator);
  retired.clear();
  if (retired_.empty()) retired_.swap(retired);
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
