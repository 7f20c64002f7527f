/*
 * Shows a scrolling line of items of differing sizes, of which a short run is alive. Sizes are
 * known once items have been made and measured, so positions, the content size and even the scroll
 * offset may shift while the view fills. UpdateView therefore trims, fills, puts spare items away
 * and then sets the content size again. Snapping works on the measured positions and runs before
 * the view update in each frame.
 */
#include "platform/packages/scroll_view/list_view.h"

#include <cmath>

namespace kr::scroll_view {

void ListView::Reflect(MemberTable& members) {
  members.Field<&ListView::configs>("configs");
  members.Field<&ListView::arrangement>("arrangement");
  members.Field<&ListView::snapEnabled>("snapEnabled");
  members.Field<&ListView::maxSnapSpeed>("maxSnapSpeed");
}

void ListView::Initialize(int count, const Provider& provider,
                          const Ref<ListParameters>& parameters) {
  ItemPositions::CheckItemCount(count);
  SetUp(CornerOf(arrangement));
  scrollRect()->vertical = isVertical();
  scrollRect()->horizontal = !isVertical();
  provider_ = provider;
  if (parameters) parameters_ = *parameters;
  // Made anew after the parameters are read, since it needs their default size. That size is at
  // least 1, so unmeasured items take up room.
  positions_ = New<ItemPositions>(std::max(1.0f, parameters_.defaultItemSize));
  SetItemCount(count, true);
}

void ListView::SetItemCount(int count, bool resetPosition) {
  // Comes first: it throws on a bad count before anything else changes, and length() below depends
  // on it. The content size is then set before the offset is clamped to it.
  positions_->SetItemCount(count);
  itemCount_ = count;
  ClearSnapTarget();
  RecycleAll();
  scroller_.SetContentSize(laneAxis(), length());
  scroller_.setOffset(resetPosition ? Vector2() : scroller_.Clamp(scroller_.offset()));
  UpdateView();
}

void ListView::OnTemplateChanged(const String& templateName) {
  const Ref<ListItemConfig> config = FindConfig(templateName);
  if (!config) return;
  // The shown items are given back before the pool is made again, and UpdateView then rebuilds the
  // run.
  RecycleAll();
  MakePool(*config);
  UpdateView();
}

void ListView::ShowPreview(int count) {
  if (!isInitialized()) Initialize(0, nullptr, nullptr);
  provider_ = [](const Ref<ListView>& view, int) { return view->NewPreviewItem(); };
  SetItemCount(count, true);
}

// With items 5 to 9 shown, 2 gives item 5, 7 gives itself and 12 gives item 9.
Ref<ListItem> ListView::GetNearestShownItem(int itemIndex) const {
  if (shownItems->empty()) return nullptr;
  if (itemIndex <= shownItems[0]->itemIndex) return shownItems[0];
  const Ref<ListItem> exact = GetShownItem(itemIndex);
  return exact ? exact : shownItems[shownItems->count() - 1];
}

void ListView::ForEachShownItem(const Action<Ref<ListItem>, Ref<Object>>& action,
                                const Ref<Object>& value) const {
  // Walks a copy, so the action may change the run.
  for (const Ref<ListItem>& item : shownItems->ToArray()) action.Raise(item, value);
}

// Keeps the item where the position puts it on screen: at 420 in a view starting at 400, it ends
// up 20 inside. The sign is dropped because positions can be negative, while distances along the
// line are not.
void ListView::RefreshRunAt(int first, Vector3 position) {
  MoveToItem(first, std::abs(position[laneAxis()]) - viewStart());
}

void ListView::MoveToItem(int itemIndex, float offset) {
  if (itemCount_ == 0) return;
  const int index = std::clamp(itemIndex, 0, itemCount_ - 1);
  ClearSnapTarget();
  RecycleAll();
  // Twice, since the items that come into view are measured and may move this one.
  for (int pass = 0; pass < 2; ++pass) {
    // An item at 500 with an offset of 20 asks for 480. The position is read again in the second
    // pass, when the sizes measured in the first are known.
    scroller_.JumpTo(Along(GetPosition(index) - offset));
    UpdateView();
  }
}

void ListView::UpdateView(const Margins& margins) {
  Trim(margins);
  Fill(margins);
  // After Fill, so that items trimmed above can be reused while still active.
  PutAwayRecycled();
  scroller_.SetContentSize(laneAxis(), length());
}

void ListView::UpdateView() {
  UpdateView({parameters_.recycleBefore, parameters_.recycleAfter, parameters_.createBefore,
              parameters_.createAfter});
}

// An index outside the list is refused. A speed of 0 or less means maxSnapSpeed.
void ListView::SetSnapTarget(int itemIndex, float maxSpeed) {
  snapTarget_ = static_cast<int>(CheckIndex(itemIndex, itemCount_));
  snapSpeed_ = maxSpeed;
}

void ListView::FinishSnap() {
  UpdateSnap(0);
  UpdateView();
}

// Distances are signed, from the viewport's centre to the item's: an item at 400 of size 100 in a
// view from 200 to 500 gets 450 - 350 = 100. The index is stored before the event is raised.
void ListView::UpdateSnapDistances() {
  Ref<ListItem> nearest;
  for (const Ref<ListItem>& item : shownItems) {
    item->snapDistance =
        GetPosition(item->indexInLane) + item->size() / 2 - (viewStart() + viewEnd()) / 2;
    if (!nearest || std::abs(item->snapDistance) < std::abs(nearest->snapDistance)) nearest = item;
  }
  if (nearest && std::exchange(nearest_, nearest->itemIndex) != nearest->itemIndex)
    onNearestChanged.Raise(this, nearest);
}

void ListView::Update() {
  if (!isInitialized()) return;
  // Raised once, in the first update after the view is initialised.
  if (!std::exchange(announced_, true)) onStarted.Raise(this);
  if (isDragging()) ClearSnapTarget();
  if (snapEnabled || snapTarget_) UpdateSnap(parameters_.smoothing);
  UpdateView();
}

void ListView::DropReferences() {
  provider_ = nullptr;
  onSnapFinished = onNearestChanged = nullptr;
  onStarted = nullptr;
  shownItems->Clear();
  LoopingView::DropReferences();
}

// Null is passed on, which makes the lane stop filling on that side.
Ref<ListItem> ListView::Provide(int index) {
  const Ref<ListItem> item = provider_ ? provider_(this, index) : nullptr;
  if (item) item->itemIndex = index;
  return item;
}

// Moves the view along with what grew in front of it. If an item assumed to be 50 measures 80, the
// offset moves by 30 and the items on screen stay put. The returned amount lets Fill move its own
// limit as well.
float ListView::KeepInPlace(float growth) {
  if (growth != 0) Shift(Along(growth));
  return growth;
}

void ListView::UpdateSnap(float seconds) {
  UpdateSnapDistances();
  const bool isAtRest =
      !isDragging() && (seconds == 0 || scroller_.IsSlowerThan(parameters_.snapSpeedThreshold));
  // The nearest index can be left over from an earlier run, so it has to be shown now to become a
  // target.
  if (!snapTarget_ && snapEnabled && isAtRest && snappedAt_ != scroller_.offset() &&
      GetShownItem(nearest_)) {
    SetSnapTarget(nearest_, 0);
  }
  if (!snapTarget_) return;

  const int index = *snapTarget_;
  const Ref<ListItem> shown = GetShownItem(index);
  // An item that is not shown has no size of its own to ask, so the room it takes up in the line
  // stands in.
  const float size = shown ? shown->size() : GetPosition(index + 1) - GetPosition(index);
  const float speed = seconds == 0 ? 0 : snapSpeed_ > 0 ? snapSpeed_ : maxSnapSpeed;
  // Lines up the centres: an item at 600 of size 100 in a viewport of 300 gives 600 - 100 = 500.
  const Vector2 target = Along(GetPosition(index) + (size - viewportSize()) / 2);
  if (!scroller_.Approach(target, seconds, parameters_.snapFinishDistance, speed)) return;
  ClearSnapTarget();
  // Measuring new items here may still shift the offset, so it is recorded afterwards. Recorded
  // earlier, it could differ from the resting offset and start another snap.
  UpdateView();
  snappedAt_ = scroller_.offset();
  onSnapFinished.Raise(this, GetShownItem(index));
}

Vector2 ListView::Along(float distance) const {
  return isVertical() ? Vector2{0, distance} : Vector2{distance, 0};
}

}  // namespace kr::scroll_view
