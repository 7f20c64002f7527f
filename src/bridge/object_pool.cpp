/*
 * Stores objects in a growing table of slots, reusing freed slots through a list threaded through
 * them. A second set of chains, keyed by object address, leads from an object back to its slot;
 * boxed values are left out of it, so the same box can have several handles. Changes finish their
 * bookkeeping before a stored reference is dropped.
 */
#include "bridge/object_pool.h"

#include <algorithm>

#include "platform/engine/services/log.h"

namespace kr {

int32_t ObjectPool::FindOrAddObject(const Object* object) {
  if (!object) return 0;
  if (const int32_t handle = Find(object)) return handle;
  // This may grow the table and rebuild the chains, so the new slot is linked only afterwards.
  const int32_t index = AddToFreeList(object);
  list_[index].whole = object->whole();
  LinkIdentity(index);
  return index * 2;
}

int32_t ObjectPool::AddBoxedValueType(const Object* box) {
  return AddToFreeList(box) * 2;
}

// Tells a stored null from a freed slot, which Get alone cannot: handle 0 counts as a valid null,
// a freed handle does not.
bool ObjectPool::TryGetValue(int32_t handle, Object*& object) const {
  object = Get(handle);
  return IndexOf(handle) == 0 || HoldsObject(handle);
}

Ref<Object> ObjectPool::Remove(int32_t handle) {
  if (handle == 0) Log::Error("Remove hostObjId is 0");
  if (!HoldsObject(handle)) return nullptr;

  const int32_t index = handle >> 1;
  // The bucket is computed from the address in the slot, so unlinking must come before the slot is
  // emptied.
  UnlinkIdentity(index);
  Slot removed = std::exchange(list_[index], Slot{.next = freelist_});
  freelist_ = index;
  --size_;
  return std::move(removed.object);
}

Ref<Object> ObjectPool::ReplaceValueType(int32_t handle, const Object* box) {
  if (!HoldsObject(handle)) return nullptr;
  UnlinkIdentity(handle >> 1);
  Slot& slot = list_[handle >> 1];
  slot.type = box ? &box->GetType() : nullptr;
  return std::exchange(slot.object, const_cast<Object*>(box));
}

void ObjectPool::Clear() {
  // The table is moved out first, so destructors that call back find an empty pool.
  const ObjectPool dropped = std::exchange(*this, {});
}

bool ObjectPool::HoldsObject(int32_t handle) const {
  const Slot* slot = SlotOf(handle);
  // Slot 0 also looks in use, hence the lower limit of 2.
  return slot && handle >= 2 && slot->next == kInUse;
}

int32_t ObjectPool::AddToFreeList(const Object* object) {
  int32_t index = freelist_;
  if (index != kNoSlot) {
    freelist_ = list_[index].next;
  } else {
    if (count_ == list_.size()) ExtendCapacity();
    index = static_cast<int32_t>(count_++);
  }
  list_[index] = {const_cast<Object*>(object), object ? &object->GetType() : nullptr};
  ++size_;
  return index;
}

void ObjectPool::ExtendCapacity() {
  // Doubling from 512 keeps the size a power of two, which the bucket mask relies on. Slot 0 is
  // reserved, so the first object gets index 1 and handle 2.
  list_.resize(std::max(kInitialCapacity, list_.size() * 2));
  count_ = std::max<size_t>(count_, 1);  // Slot 0 stays empty.

  for (int32_t index : std::exchange(buckets_, std::vector<int32_t>(list_.size()))) {
    while (index != 0) {
      // Linking overwrites this field, so the rest of the old chain is remembered first.
      const int32_t following = list_[index].sameBucket;
      LinkIdentity(index);
      index = following;
    }
  }
}

void ObjectPool::LinkIdentity(int32_t index) {
  Slot& slot = list_[index];
  slot.sameBucket = std::exchange(buckets_[BucketOf(slot.object.object())], index);
}

void ObjectPool::UnlinkIdentity(int32_t index) {
  int32_t* link = &buckets_[BucketOf(list_[index].object.object())];
  while (*link != 0 && *link != index) link = &list_[*link].sameBucket;
  if (*link == index) *link = list_[index].sameBucket;
}

}  // namespace kr
