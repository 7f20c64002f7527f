#pragma once

#include <vector>

#include "base/type.h"

namespace kr {

/// Keeps the host objects that scripts refer to. A handle is twice the index of its slot, 0 means
/// none, and the slot freed last is used again first. A bad handle is never an error.
///
/// An object is let go only once the table is consistent, so its destructor may use the table.
class ObjectPool {
 public:
  constexpr ObjectPool() = default;

  /// The object's one handle, added on first sight; 0 for null.
  int32_t FindOrAddObject(const Object* object);
  /// Always a new handle.
  int32_t AddBoxedValueType(const Object* box);

  /// The handle that `FindOrAddObject` gave, or 0.
  int32_t Find(const Object* object) const {
    if (buckets_.empty()) return 0;
    int32_t index = buckets_[BucketOf(object)];
    while (index != 0 && list_[index].object.object() != object) index = list_[index].sameBucket;
    return index * 2;
  }

  /// Borrowed, and null for a handle that is not in use.
  Object* Get(int32_t handle) const {
    const Slot* slot = SlotOf(handle);
    return slot ? slot->object.object() : nullptr;
  }

  /// Borrowed, and null unless the object is a `type`. This is how a call finds its receiver.
  Object* Get(int32_t handle, const Type& type) const {
    const Slot* slot = SlotOf(handle);
    return slot && slot->type && slot->type->IsA(type) ? slot->object.object() : nullptr;
  }

  bool TryGetValue(int32_t handle, Object*& object) const;

  /// Each returns the object that was stored, or null if the handle is not in use.
  Ref<Object> Remove(int32_t handle);
  Ref<Object> ReplaceValueType(int32_t handle, const Object* box);

  void Clear();

  /// The number of handles in use.
  int size() const { return size_; }

 private:
  static constexpr int32_t kInUse = -2;
  static constexpr int32_t kNoSlot = -1;
  static constexpr size_t kInitialCapacity = 512;

  struct Slot {
    Ref<Object> object;
    const Type* type = nullptr;  ///< The object's, so that a type test need not touch the object.
    int32_t next = kInUse;       ///< The next free slot, in one that is free.
    int32_t sameBucket = 0;  ///< The next slot in the identity chain; the reserved slot ends it.
    Ref<Object> whole{};     ///< Kept alive with a part of it; see `Object::whole`.
  };

  static size_t IndexOf(int32_t handle) { return static_cast<uint32_t>(handle) >> 1; }

  const Slot* SlotOf(int32_t handle) const {
    return IndexOf(handle) < count_ ? &list_[IndexOf(handle)] : nullptr;
  }
  size_t BucketOf(const Object* object) const {
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    return (reinterpret_cast<uintptr_t>(object) * kGoldenRatio >> 32) & (buckets_.size() - 1);
  }

  bool HoldsObject(int32_t handle) const;
  int32_t AddToFreeList(const Object* object);
  void ExtendCapacity();
  void LinkIdentity(int32_t index);
  void UnlinkIdentity(int32_t index);

  std::vector<Slot> list_;
  std::vector<int32_t> buckets_;  // The first slot of each identity chain.
  size_t count_ = 0;              // Slots from here on have never been used.
  int32_t freelist_ = kNoSlot;
  int size_ = 0;
};

}  // namespace kr
