/*
 * Deals items in order to whichever lane is shortest, and notes in places_ which lane each went to
 * and its index there. places_ and the groups' itemIndexes describe the same deal from both sides,
 * so they must grow and shrink together. Each update lets the groups trim and fill themselves,
 * deals more items until the lanes reach past the viewport, and then sets the content's size.
 */
#include "platform/packages/scroll_view/staggered_view.h"

namespace kr::scroll_view {
namespace {

void CheckLayout(const Ref<StaggeredLayout>& layout) {
  if (!layout || !layout->IsValid()) throw ArgumentException("The layout's lanes are not valid.");
}

}  // namespace

void StaggeredView::Reflect(MemberTable& members) {
  members.Field<&StaggeredView::configs>("configs");
  members.Field<&StaggeredView::arrangement>("arrangement");
}

void StaggeredView::Initialize(int count, const Ref<StaggeredLayout>& layout,
                               const Provider& provider,
                               const Ref<StaggeredParameters>& parameters) {
  // Both arguments are checked before SetUp, which can run only once, so a call that fails here
  // can be repeated.
  ItemPositions::CheckItemCount(count);
  CheckLayout(layout);
  SetUp(CornerOf(arrangement));
  scrollRect()->vertical = isVertical();
  scrollRect()->horizontal = !isVertical();
  provider_ = provider;
  // Has to precede ResetLayout, whose groups read the default item size when they are initialised.
  if (parameters) parameters_ = *parameters;
  ResetLayout(count, layout);
}

void StaggeredView::ResetLayout(int count, const Ref<StaggeredLayout>& layout) {
  CheckLayout(layout);
  // Must come before the groups are cleared, as they hold the shown items.
  RecycleAll();
  layout_ = layout;
  groups_.clear();
  places_.clear();
  for (int lane = 0; lane < layout->laneCount; ++lane) {
    const Ref<StaggeredGroup> group = groups_.emplace_back(New<StaggeredGroup>());
    // The view owns the groups, so a strong reference here would form a cycle.
    group->Initialize(*this, 0, lane, [view = WeakRef(this)](int groupIndex, int index) {
      return view.Lock()->ProvideItem(groupIndex, index);
    });
    group->setCrossOffset(CrossOffsetOf(lane));
  }
  SetItemCount(count, true);
}

void StaggeredView::SetItemCount(int count, bool resetPosition) {
  itemCount_ = ItemPositions::CheckItemCount(count);
  // Drops the same items as the groups do below, and keeps dealtCount() from exceeding itemCount_,
  // which GetContentSize relies on.
  if (dealtCount() > count) places_.resize(count);
  for (const Ref<StaggeredGroup>& group : std::vector(groups_)) group->SetItemCount(count);
  UpdateContentSize();
  scroller_.setOffset(resetPosition ? Vector2() : scroller_.Clamp(scroller_.offset()));
  UpdateView();
}

Ref<ItemPlace> StaggeredView::GetPlace(int itemIndex) const {
  if (itemIndex < 0 || itemIndex >= dealtCount()) return nullptr;
  const Ref<ItemPlace> place = New<ItemPlace>();
  place->groupIndex = places_[itemIndex].group;
  place->indexInGroup = places_[itemIndex].index;
  return place;
}

float StaggeredView::GetItemPosition(int itemIndex) const {
  // Unlike GetPlace, this needs an item that has been dealt; MoveToItem sees to that before it
  // asks.
  const Place place = places_[CheckIndex(itemIndex, places_.size())];
  return GetGroup(place.group)->GetPosition(place.index);
}

Ref<StaggeredItem> StaggeredView::GetShownItem(int itemIndex) const {
  const Ref<ItemPlace> place = GetPlace(itemIndex);
  return place ? GetGroup(place->groupIndex)->GetShownInLane(place->indexInGroup) : nullptr;
}

Ref<StaggeredItem> StaggeredView::ProvideItem(int groupIndex, int indexInGroup) {
  const int itemIndex = GetGroup(groupIndex)->itemIndexes[indexInGroup];
  const Ref<StaggeredItem> item = provider_ ? provider_(this, itemIndex) : nullptr;
  if (item) item->itemIndex = itemIndex;
  return item;
}

void StaggeredView::RefreshItem(int itemIndex) {
  if (const Ref<ItemPlace> place = GetPlace(itemIndex))
    GetGroup(place->groupIndex)->RefreshInLane(place->indexInGroup);
}

void StaggeredView::RefreshAll() {
  for (const Ref<StaggeredGroup>& group : std::vector(groups_)) group->RefreshRun();
}

void StaggeredView::OnItemSizeChanged(int itemIndex) {
  if (const Ref<ItemPlace> place = GetPlace(itemIndex))
    GetGroup(place->groupIndex)->MeasureAgain(place->indexInGroup);
}

void StaggeredView::RecycleAll() {
  for (const Ref<StaggeredGroup>& group : groups_) group->RecycleAll();
}

void StaggeredView::PlaceAll() {
  for (const Ref<StaggeredGroup>& group : groups_) group->PlaceAll();
}

// An index out of range goes to the nearest item. Items up to the target are dealt first, because
// an item has no position until it has a lane.
void StaggeredView::MoveToItem(int itemIndex, float offset) {
  if (itemCount_ == 0 || groups_.empty()) return;
  const int index = std::clamp(itemIndex, 0, itemCount_ - 1);
  RecycleAll();
  while (dealtCount() <= index) DealNext();
  // Twice, since the items that come into view are measured and may move this one.
  for (int pass = 0; pass < 2; ++pass) {
    Vector2 target;
    target[AxisOf(arrangement)] = GetItemPosition(index) - offset;
    // JumpTo clamps to the content's size, so the size must be current before the jump.
    UpdateContentSize();
    scroller_.JumpTo(target);
    UpdateView();
  }
}

void StaggeredView::UpdateView() {
  UpdateView({parameters_.recycleBefore, parameters_.recycleAfter, parameters_.createBefore,
              parameters_.createAfter});
}

void StaggeredView::UpdateView(const Margins& margins) {
  ++updateCount_;
  // Filling calls the provider, a script that may reset the layout, so the loop runs over a copy
  // of the groups.
  for (const Ref<StaggeredGroup>& group : std::vector(groups_)) {
    group->Trim(margins);
    group->Fill(margins);
  }

  const float start = scroller_.offset()[AxisOf(arrangement)];
  const float end = start + viewportSize() + margins.createAfter;
  // An item is measured before the next is dealt, unless the viewport has jumped past it.
  for (int measured = 0; measured < kMostShownItems && dealtCount() < itemCount_ &&
                         !groups_.empty() && ShortestGroup()->length() < end;) {
    const Ref<StaggeredGroup> group = DealNext();
    // A lane that still ends before the viewport has nothing to show, so its items keep the
    // default size and do not count towards the limit. With a start of 5000, a lane of length 3000
    // is passed over.
    if (group->length() < start) continue;
    group->Fill(margins);
    ++measured;
  }
  PutAwayRecycled();
  UpdateContentSize();
}

float StaggeredView::GetContentSize() const {
  float longest = 0;
  for (const Ref<StaggeredGroup>& group : groups_) longest = std::max(longest, group->length());
  const size_t lanes = std::max<size_t>(1, groups_.size());
  // Rounds up to whole rows: 10 items with 4 dealt and 3 lanes leave (6 + 2) / 3 = 2 rows. The
  // arithmetic is unsigned, so more items dealt than counted could wrap around.
  const size_t rowsToCome = (itemCount_ - dealtCount() + lanes - 1) / lanes;
  return longest + static_cast<float>(rowsToCome) * defaultItemSize();
}

void StaggeredView::Update() {
  if (isInitialized()) UpdateView();
}

void StaggeredView::DropReferences() {
  provider_ = nullptr;
  // The groups go without recycling their items, since the base class drops the pools as well.
  groups_.clear();
  LoopingView::DropReferences();
}

// Needs at least one group, which the callers check. The first of equal lanes wins, so three empty
// lanes are served from lane 0.
Ref<StaggeredGroup> StaggeredView::ShortestGroup() const {
  return *std::min_element(groups_.begin(), groups_.end(),
                           [](const auto& a, const auto& b) { return a->length() < b->length(); });
}

Ref<StaggeredGroup> StaggeredView::DealNext() {
  const Ref<StaggeredGroup> group = ShortestGroup();
  // The place is added before the deal, so that dealtCount() - 1 is the new item's index. With 7
  // items dealt and 2 of them in lane 1, the shortest, places_[7] becomes {1, 2} and the lane gets
  // item 7.
  places_.push_back({group->groupIndex, group->dealtCount()});
  group->Deal(dealtCount() - 1);
  return group;
}

float StaggeredView::CrossOffsetOf(int lane) const {
  const StaggeredLayout& lanes = *layout_;
  if (lanes.laneOffsets) return lanes.laneOffsets[lane];
  // Spreads the lanes evenly between the paddings. A viewport of 700 with paddings of 20 and three
  // lanes of 200 has a room of 660 and a pitch of 230, so the lanes start at 20, 250 and 480. A
  // single lane starts at paddingBefore.
  const float room =
      scroller_.viewportSize()[1 - AxisOf(arrangement)] - lanes.paddingBefore - lanes.paddingAfter;
  const float pitch =
      lanes.laneCount > 1 ? (room - lanes.laneWidth) / static_cast<float>(lanes.laneCount - 1) : 0;
  return lanes.paddingBefore + pitch * static_cast<float>(lane);
}

}  // namespace kr::scroll_view
