#pragma once

#include "platform/packages/scroll_view/looping_view.h"

namespace kr::scroll_view {

/// How far beyond the viewport's two ends items are kept, and made.
struct Margins {
  float recycleBefore;
  float recycleAfter;
  float createBefore;
  float createAfter;
};

/// One line of items of different sizes, of which a run is alive: a list view is one lane, a
/// staggered view several. Callbacks and scripts may change the run at any time, so it is only
/// ever reached through checked indexes and bounded loops.
template <class Item>
class Lane {
 public:
  Lane() = default;
  Lane(const Lane&) = delete;
  Lane& operator=(const Lane&) = delete;
  virtual ~Lane() = default;

  Ref<Item> GetShownInLane(int index) const {
    return shownItems->Find(
        [index](const Ref<Item>& item) { return item && item->indexInLane == index; });
  }
  Ref<Item> GetShownItem(int itemIndex) const {
    return shownItems->Find(
        [=](const Ref<Item>& item) { return item && item->itemIndex == itemIndex; });
  }
  int GetShownIndex(const Ref<Item>& item) const { return shownItems->IndexOf(item); }
  float GetPosition(int index) const { return positions_->GetItemPosition(index); }
  float length() const { return GetPosition(positions_->count()); }
  Vector3 GetCornerInViewport(Item& item, ItemCorner corner) const {
    return laneScroller().CornerInViewport(*item.rectTransform(), corner);
  }

  /// Asks the provider again for one shown item, or for the run from `first` on.
  void RefreshInLane(int index) {
    const Ref<Item> old = GetShownInLane(index);
    if (!old) return;
    RecycleFromLane(old);
    const Ref<Item> fresh = Make(index);
    if (const int place = GetShownIndex(old); place >= 0) {
      fresh ? shownItems->Set(place, fresh) : shownItems->RemoveAt(place);
    }
    PlaceAll();
  }

  void RefreshRunFrom(int first) {
    const int wanted = std::max(1, shownItems->count());
    RecycleAll();
    for (int i = 0; i < wanted && first >= 0 && i < positions_->count() - first; ++i) {
      if (!Append(first + i)) break;
    }
    PlaceAll();
  }

  void RefreshRun() {
    if (!shownItems->empty()) RefreshRunFrom(shownItems[0]->indexInLane);
  }

  void MeasureAgain(int index) {
    if (const Ref<Item> item = GetShownInLane(index)) Measure(*item);
    PlaceAll();
  }

  void RecycleAll() {
    for (const Ref<Item>& item : shownItems->ToArray()) RecycleFromLane(item);
    shownItems->Clear();
  }

  /// Recycles the items at the run's ends that lie too far out. True if there were any.
  bool Trim(const Margins& margins) {
    const int before = shownItems->count();
    const float from = viewStart() - std::max(margins.recycleBefore, margins.createBefore);
    const float to = viewEnd() + std::max(margins.recycleAfter, margins.createAfter);
    for (const Ref<Item>& item : shownItems->ToArray()) {
      const int index = item ? item->indexInLane : -1;
      const bool exists = index >= 0 && index < positions_->count();
      if (exists && GetPosition(index + 1) >= from && GetPosition(index) <= to) continue;
      shownItems->Remove(item);
      RecycleFromLane(item);
    }
    return shownItems->count() != before;
  }

  /// Makes the items that are missing before and after the run. True if there were any.
  bool Fill(const Margins& margins) {
    const float from = viewStart() - margins.createBefore;
    const float to = viewEnd() + margins.createAfter;
    int made = 0;
    int index = 0;
    float position = 0;
    if (shownItems->empty() && positions_->FindItemAt(std::max(0.0f, viewStart()), index, position))
      made += Append(index);
    while (HasRoom(made) && !shownItems->empty()) {
      const int next = shownItems[shownItems->count() - 1]->indexInLane + 1;
      if (next >= positions_->count() || !(GetPosition(next) < to) || !Append(next)) break;
      ++made;
    }
    // An item in front that is not as large as assumed moves the others, and the start with them.
    for (float grown = 0; HasRoom(made) && !shownItems->empty(); ++made) {
      const int first = shownItems[0]->indexInLane;
      const float assumed = GetPosition(first);
      const Ref<Item> item = first > 0 && assumed > from + grown ? Make(first - 1) : nullptr;
      if (!item) break;
      shownItems->Insert(0, item);
      grown += KeepInPlace(GetPosition(first) - assumed);
    }
    PlaceAll();
    return made > 0;
  }

  void PlaceAll() const {
    for (const Ref<Item>& item : shownItems) {
      if (!item || item->indexInLane >= positions_->count()) continue;
      Vector2 position;
      position[laneAxis()] = GetPosition(item->indexInLane);
      position[1 - laneAxis()] = crossOffset_ + item->startOffset;
      laneScroller().Place(*item->rectTransform(), position);
    }
  }

  const ListRef<Ref<Item>> shownItems = New<List<Ref<Item>>>();

 protected:
  virtual const Scroller& laneScroller() const = 0;
  virtual int laneAxis() const = 0;
  virtual Ref<Item> Provide(int index) = 0;
  virtual void RecycleFromLane(const Ref<Item>& item) = 0;
  /// May scroll on by what the line has grown in front of the viewport. Returns how far it did.
  virtual float KeepInPlace(float /*growth*/) { return 0; }

  float viewStart() const { return laneScroller().offset()[laneAxis()]; }
  float viewEnd() const { return viewStart() + laneScroller().viewportSize()[laneAxis()]; }

  Ref<ItemPositions> positions_ = New<ItemPositions>(1.0f);
  float crossOffset_ = 0;

 private:
  bool HasRoom(int made) const {
    return made < kMostShownItems && shownItems->count() < kMostShownItems;
  }

  Ref<Item> Make(int index) {
    const Ref<Item> item = Provide(index);
    if (!item) return nullptr;
    item->indexInLane = index;
    item->axis = laneAxis();
    Measure(*item);
    return item;
  }

  bool Append(int index) {
    const Ref<Item> item = Make(index);
    if (item) shownItems->Add(item);
    return item != nullptr;
  }

  void Measure(const Item& item) {
    positions_->SetItemSize(item.indexInLane, std::max(1.0f, item.sizeWithPadding()));
  }
};

}  // namespace kr::scroll_view
