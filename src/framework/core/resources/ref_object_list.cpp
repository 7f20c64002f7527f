/*
 * Keeps tracked objects in a linked list, with a map from instance id to list position, so that
 * finding or removing one needs no scan. Both must change together, which is why clearing and the
 * sweeps for dead objects go through `Remove`. The map and the saved cursor rely on list iterators
 * staying valid while other nodes are erased.
 */
#include "framework/core/resources/ref_object_list.h"

#include "base/exception.h"
#include "framework/core/resources/abstract_load_item.h"
#include "framework/core/scheduler/real_timer.h"
#include "platform/engine/scene/engine_object.h"

namespace kr {

void RefObjectList::Add(const Ref<EngineObject>& object, AbstractLoadItem& hint) {
  const int id = object->instanceId();
  if (byInstanceID_.contains(id)) throw ArgumentException("The object is tracked already.");
  nodes_.push_front({id, object, &hint});
  byInstanceID_.emplace(id, nodes_.begin());
}

void RefObjectList::Remove(int instanceID) {
  const auto entry = byInstanceID_.extract(instanceID);
  if (!entry) return;
  // Erasing the node under the cursor would leave it dangling, so it steps on first.
  if (cursor_ == entry.mapped()) ++cursor_;
  // Moved out so that its references are let go only after the list and the map agree again.
  const RefObjectNode removed = std::move(*entry.mapped());
  nodes_.erase(entry.mapped());
}

void RefObjectList::Clear() {
  while (!nodes_.empty()) Remove(nodes_.front().instanceID);
}

AbstractLoadItem* RefObjectList::FindHint(int instanceID) const {
  const auto found = byInstanceID_.find(instanceID);
  return found == byInstanceID_.end() ? nullptr : found->second->hint.get();
}

void RefObjectList::RemoveAllDead(DeadHandler onDead) {
  for (auto node = nodes_.begin(); node != nodes_.end();) RemoveIfDead(node++, onDead);
}

void RefObjectList::RemoveDeadFor(int milliseconds, DeadHandler onDead) {
  const int64_t deadline = RealTimer::elapsedMilliseconds() + milliseconds;
  if (cursor_ == nodes_.end()) cursor_ = nodes_.begin();
  while (cursor_ != nodes_.end()) {
    // The cursor moves on before the node can be erased. Time is checked afterwards, so even a
    // limit of 0 handles one node per call.
    RemoveIfDead(cursor_++, onDead);
    if (RealTimer::elapsedMilliseconds() > deadline) return;
  }
}

void RefObjectList::RemoveIfDead(Position node, DeadHandler onDead) {
  if (node->refObj) return;
  // Copied, because `Remove` destroys the node that holds it.
  const Ref<AbstractLoadItem> hint = node->hint;
  Remove(node->instanceID);
  onDead(*hint);
}

}  // namespace kr
