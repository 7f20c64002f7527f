/*
 * Keeps the list of items that the view has dealt to one lane, and as many positions as that list
 * has entries. The lane counts in its own indexes, and itemIndexes turns them into the view's.
 * Scroller, axis and recycling come from the view, which is held weakly and must be alive for
 * these calls.
 */
#include "platform/packages/scroll_view/staggered_group.h"

#include <cmath>

#include "platform/packages/scroll_view/staggered_view.h"

namespace kr::scroll_view {

void StaggeredGroup::Initialize(StaggeredView& view, int itemCount, int index,
                                const Provider& provider) {
  view_ = &view;
  groupIndex = index;
  provider_ = provider;
  positions_ = New<ItemPositions>(view.defaultItemSize());
  SetItemCount(itemCount);
}

void StaggeredGroup::Reset() {
  SetItemCount(0);
}

void StaggeredGroup::SetItemCount(int count) {
  RecycleAll();
  // Items are dealt in rising order, so this cuts only the tail and the lane indexes before it
  // stay valid: {0, 3, 5} with a count of 4 becomes {0, 3}.
  itemIndexes->RemoveAll([count](int itemIndex) { return itemIndex >= count; });
  positions_->SetItemCount(itemIndexes->count());
}

void StaggeredGroup::Deal(int itemIndex) {
  itemIndexes->Add(itemIndex);
  positions_->SetItemCount(itemIndexes->count());
}

void StaggeredGroup::RefreshRunAt(int first, Vector3 position) {
  // MoveToItem wants a distance from the viewport's start: a position of -700 with a view start of
  // 500 gives 200.
  view().MoveToItem(itemIndexes[first], std::abs(position[laneAxis()]) - viewStart());
}

float StaggeredGroup::GetShownEnd() const {
  return shownItems->empty() ? 0
                             : GetPosition(shownItems[shownItems->count() - 1]->indexInLane + 1);
}

void StaggeredGroup::CheckSizes() {
  // Loops over a copy, so that measuring again may change the list of shown items.
  for (const Ref<StaggeredItem>& item : shownItems->ToArray()) {
    const int index = item->indexInLane;
    if (GetPosition(index + 1) - GetPosition(index) != item->sizeWithPadding()) MeasureAgain(index);
  }
}

StaggeredView& StaggeredGroup::view() const {
  return *view_.Lock();
}

const Scroller& StaggeredGroup::laneScroller() const {
  return view().scroller();
}

int StaggeredGroup::laneAxis() const {
  return AxisOf(view().arrangement);
}

Ref<StaggeredItem> StaggeredGroup::Provide(int index) {
  return provider_ ? provider_(int{groupIndex}, index) : nullptr;
}

void StaggeredGroup::RecycleFromLane(const Ref<StaggeredItem>& item) {
  view().Recycle(item);
}

}  // namespace kr::scroll_view
