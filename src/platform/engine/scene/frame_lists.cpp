/*
 * Holds the queues that a frame works through: behaviours awaiting `Start`, running behaviours by
 * execution order, routines and timed destructions. Behaviours enter as newcomers, are started and
 * merged into the running list, and leave it after a walk that finds them stopped. Callbacks may
 * add to any queue, so each pass works on a detached batch, a copy, positions or a list locked by
 * `walks_`.
 */
#include "platform/engine/scene/frame_lists.h"

#include <algorithm>

#include "base/service.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/time.h"

namespace kr {

FrameLists& FrameLists::Get() {
  return Service<FrameLists>();
}

FrameLists::~FrameLists() {
  for (const Ref<RoutineHandle>& routine : routines_) routine->Stop();
}

// `listed_` stays set while the behaviour is in either list, so switching it off and on between
// passes does not enter it twice.
void FrameLists::Add(ScriptedBehaviour& behaviour) {
  if (!std::exchange(behaviour.listed_, true)) {
    newcomers_.push_back({behaviour.executionOrder(), &behaviour});
  }
}

void FrameLists::Add(RoutineHandle& routine) {
  routines_.emplace_back(&routine);
}

void FrameLists::ScheduleDestruction(const Ref<EngineObject>& object, float delay) {
  destructions_.push_back({Time::time() + delay, object});
}

void FrameLists::StartNewcomers() {
  const auto byOrder = [](const Listed& left, const Listed& right) {
    return left.order < right.order;
  };
  // Bounded, since a behaviour may add another like itself from its own Start.
  constexpr int kMostRounds = 16;
  // Does nothing during a walk, since inserting would invalidate the walk's iterators. What is
  // left after the last round waits for the next call.
  for (int round = 0; round < kMostRounds && walks_ == 0 && !newcomers_.empty(); ++round) {
    std::vector<Listed> batch = std::exchange(newcomers_, {});
    std::stable_sort(batch.begin(), batch.end(), byOrder);
    for (Listed& newcomer : batch) {
      ScriptedBehaviour& behaviour = *newcomer.behaviour;
      // Clearing the flag lets a behaviour that is off now be added again, even by a later `Start`
      // in this batch.
      behaviour.listed_ = behaviour.isActiveAndEnabled();
      if (!behaviour.listed_) {
        newcomer.behaviour = nullptr;
      } else if (!std::exchange(behaviour.started_, true)) {
        Guarded([&] { behaviour.Start(); });
      }
    }
    std::erase_if(batch, [](const Listed& each) { return !each.behaviour.get(); });
    const auto added = behaviours_.insert(behaviours_.end(), batch.begin(), batch.end());
    // Both parts are sorted, and on a tie the older entry stays first: 0, 5 merged with 0, 3 gives
    // old 0, new 0, 3, 5.
    std::inplace_merge(behaviours_.begin(), added, behaviours_.end(), byOrder);
  }
}

void FrameLists::ForEachBehaviour(FunctionRef<void(ScriptedBehaviour&)> call) {
  StartNewcomers();
  bool anyStopped = false;
  ++walks_;
  for (const Listed& listed : behaviours_) {
    ScriptedBehaviour& behaviour = *listed.behaviour;
    if (behaviour.isActiveAndEnabled()) Guarded([&] { call(behaviour); });
    anyStopped |= !behaviour.isActiveAndEnabled();
  }
  // Walks can nest through callbacks, so only the outermost one may shrink the list.
  if (--walks_ == 0 && anyStopped) DropStopped();
}

void FrameLists::DropStopped() {
  std::erase_if(behaviours_, [](const Listed& listed) {
    listed.behaviour->listed_ = listed.behaviour->isActiveAndEnabled();
    return !listed.behaviour->listed_;
  });
}

void FrameLists::ResumeRoutines(Wait::Moment moment) {
  std::erase_if(routines_, [](const Ref<RoutineHandle>& routine) { return routine->isDone(); });
  // A resumed routine may start another, which would grow `routines_` under the loop.
  const std::vector<Ref<RoutineHandle>> waiting = routines_;
  for (const Ref<RoutineHandle>& routine : waiting) routine->ResumeIfDue(moment);
}

void FrameLists::DestroyDueObjects() {
  // By position: a destruction may schedule more, and those that are due go in this pass too.
  std::vector<Destruction> later;
  for (size_t i = 0; i < destructions_.size(); ++i) {
    Destruction next = std::move(destructions_[i]);
    // An entry whose object is already gone is not kept for later, whatever its time.
    if (next.object && next.time > Time::time()) {
      later.push_back(std::move(next));
    } else {
      Guarded([&] { EngineObject::DestroyImmediate(next.object); });
    }
  }
  destructions_ = std::move(later);
}

}  // namespace kr
