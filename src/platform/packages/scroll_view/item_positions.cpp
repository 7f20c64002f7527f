/*
 * Maps item indexes to positions along a line and back without walking every item. Sizes are kept
 * in groups of a hundred; a changed size marks its group as the first stale one, and Update
 * carries the start and end positions on from there. Starts within a group are worked out when one
 * is asked for. Lookups call Update themselves, whereas totalSize lags behind SetItemSize until
 * then.
 */
#include "platform/packages/scroll_view/item_positions.h"

#include <algorithm>

#include "base/exception.h"

namespace kr::scroll_view {

ItemSizeGroup::ItemSizeGroup(int index, float defaultSize)
    : groupIndex(index), defaultSize_(defaultSize) {
  Initialize();
}

void ItemSizeGroup::Initialize() {
  itemSizes = Array<float>::Of(std::vector<float>(kCapacity, defaultSize_));
  itemStarts = Array<float>::OfLength(kCapacity);
  SetItemCount(kCapacity);
}

// Growing from 40 to 55 returns 15, shrinking back returns -15. An unchanged size leaves the group
// clean.
float ItemSizeGroup::SetItemSize(int index, float itemSize) {
  const float growth = itemSize - std::exchange(itemSizes[index], itemSize);
  if (growth != 0) RecalculateSize();
  return growth;
}

void ItemSizeGroup::SetItemCount(int count) {
  CheckRange(0, count, itemSizes.length());
  itemCount = count;
  RecalculateSize();
}

// Adding up afresh, rather than adding the growth, keeps rounding errors from piling up.
void ItemSizeGroup::RecalculateSize() {
  size = 0;
  for (int i = 0; i < itemCount; ++i) size += itemSizes[i];
  dirty_ = true;
}

// With sizes 10, 20 and 30, position 25 leaves 15, then -5, which gives index 1. Position 10 also
// gives 1: an item's end belongs to the next.
int ItemSizeGroup::GetIndexAt(float position) const {
  for (int i = 0; i < itemCount && position >= 0; ++i) {
    position -= itemSizes[i];
    if (position < 0) return i;
  }
  return -1;
}

void ItemSizeGroup::UpdateStartPositions() {
  for (int i = 1; i < itemCount; ++i) itemStarts[i] = itemStarts[i - 1] + itemSizes[i - 1];
  dirty_ = false;
}

// Without this, a line that shrinks and grows again would bring back the sizes of its former
// items.
void ItemSizeGroup::ClearOldData() {
  for (int i = itemCount; i < itemSizes.length(); ++i) itemSizes[i] = defaultSize_;
}

int ItemPositions::CheckItemCount(int count) {
  // Beyond this, single-precision positions could no longer tell neighbours apart.
  constexpr int kMostItems = 1 << 21;
  if (count < 0 || count > kMostItems)
    throw ArgumentOutOfRangeException("A view cannot have that many items.");
  return count;
}

// Groups before the first changed one are left alone. From 120 to 250 items, work starts at group
// 1, which is filled up to 100, and group 2 gets 50.
void ItemPositions::SetItemCount(int count) {
  constexpr int kCapacity = ItemSizeGroup::kCapacity;
  const size_t firstChanged = std::min(CheckItemCount(count), count_) / kCapacity;
  groups_.resize((count + kCapacity - 1) / kCapacity);
  for (size_t i = firstChanged; i < groups_.size(); ++i) {
    if (!groups_[i]) groups_[i] = New<ItemSizeGroup>(static_cast<int>(i), defaultItemSize);
    groups_[i]->SetItemCount(std::min(kCapacity, count - static_cast<int>(i) * kCapacity));
    groups_[i]->ClearOldData();
  }
  count_ = count;
  firstStaleGroup_ = std::min(firstStaleGroup_, firstChanged);
  Update(false);
}

void ItemPositions::SetItemSize(int index, float size) {
  const size_t group = CheckIndex(index, count_) / ItemSizeGroup::kCapacity;
  if (groups_[group]->SetItemSize(index % ItemSizeGroup::kCapacity, size) != 0) {
    firstStaleGroup_ = std::min(firstStaleGroup_, group);
  }
}

// The end of the line is answered before the index check, which would refuse it.
float ItemPositions::GetItemPosition(int index) {
  Update(false);
  if (index == count_) return totalSize;
  ItemSizeGroup& group = *groups_[CheckIndex(index, count_) / ItemSizeGroup::kCapacity];
  if (group.isDirty()) group.UpdateStartPositions();
  return group.GetStartPosition(index % ItemSizeGroup::kCapacity);
}

bool ItemPositions::FindItemAt(float position, int& index, float& itemPosition) {
  Update(false);
  // Finds the first group ending beyond the position. One that equals a group's end falls into the
  // next group.
  const auto group = std::partition_point(groups_.begin(), groups_.end(), [&](const auto& each) {
    return each->endPosition <= position;
  });
  if (group == groups_.end()) {
    index = std::max(0, count_ - 1);
  } else {
    const int within = (*group)->GetIndexAt(position - (*group)->startPosition);
    // A position before the line gives -1 within the first group, so it is raised to item 0. An
    // empty line also gives index 0, at position 0, and returns false.
    index = (*group)->groupIndex * ItemSizeGroup::kCapacity + std::max(0, within);
  }
  itemPosition = GetItemPosition(index);
  return position >= 0 && position < totalSize;
}

void ItemPositions::Update(bool all) {
  for (size_t i = all ? 0 : firstStaleGroup_; i < groups_.size(); ++i) {
    groups_[i]->startPosition = i == 0 ? 0 : groups_[i - 1]->endPosition;
    groups_[i]->endPosition = groups_[i]->startPosition + groups_[i]->size;
  }
  // One past the last group means that nothing is stale.
  firstStaleGroup_ = groups_.size();
  totalSize = groups_.empty() ? 0 : groups_.back()->endPosition;
}

}  // namespace kr::scroll_view
