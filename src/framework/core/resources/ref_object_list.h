#pragma once

#include <list>
#include <unordered_map>

#include "base/function_ref.h"
#include "base/ref.h"

namespace kr {

class AbstractLoadItem;
class EngineObject;

/// The loaded assets and the instances made from them, each with its load item, newest first.
class RefObjectList {
 public:
  struct RefObjectNode {
    int instanceID;
    Ref<EngineObject> refObj;
    Ref<AbstractLoadItem> hint;
  };

  /// Told the item of each node that is removed because its object was destroyed.
  using DeadHandler = FunctionRef<void(AbstractLoadItem& hint)>;

  RefObjectList() = default;
  RefObjectList(const RefObjectList&) = delete;
  RefObjectList& operator=(const RefObjectList&) = delete;

  /// Throws if the object is tracked already.
  void Add(const Ref<EngineObject>& object, AbstractLoadItem& hint);
  void Remove(int instanceID);
  void Clear();

  /// Null for an object that is not tracked.
  AbstractLoadItem* FindHint(int instanceID) const;
  const std::list<RefObjectNode>& nodes() const { return nodes_; }

  void RemoveAllDead(DeadHandler onDead);
  /// Goes on where the last call ran out of time.
  void RemoveDeadFor(int milliseconds, DeadHandler onDead);

 private:
  using Position = std::list<RefObjectNode>::iterator;

  void RemoveIfDead(Position node, DeadHandler onDead);

  std::list<RefObjectNode> nodes_;
  std::unordered_map<int, Position> byInstanceID_;
  Position cursor_ = nodes_.end();
};

}  // namespace kr
