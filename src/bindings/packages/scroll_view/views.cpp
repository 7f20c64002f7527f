/*
 * Describes the list, grid and staggered views, and the groups of a staggered view, to the script
 * bindings. Templates hold the members that several of them share and take the differing
 * signatures as arguments. Thin wrappers adapt calls where scripts pass loose numbers and C++
 * wants one structure, or where a group hands the work to its view. AddViewRows registers the four
 * types and then the delegate types for providers and notices.
 */
#include "bindings/invokers/typed_invoker.h"
#include "platform/engine/ui/events/pointer_event_data.h"
#include "platform/packages/scroll_view/grid_view.h"
#include "platform/packages/scroll_view/list_view.h"
#include "platform/packages/scroll_view/staggered_view.h"

namespace kr {
namespace {

using namespace scroll_view;

/// Runs a step of a view or a group with the four margins as scripts pass them.
template <class T, auto Step>
auto WithMargins(T& self, float recycleBefore, float recycleAfter, float createBefore,
                 float createAfter) {
  // The braces fill the margins by position: both recycle values, then both create values. All
  // four are floats, so a swapped pair would still compile. A script call with 300, 310, 200, 210
  // gives recycleBefore 300, recycleAfter 310, createBefore 200 and createAfter 210. The parameter
  // objects list the same four names in another order, so take care when copying from one to the
  // other.
  return (self.*Step)({recycleBefore, recycleAfter, createBefore, createAfter});
}

/// The views differ in what they are set up and moved with: `initialize` and `moveToItem` name
/// those parameters.
template <class View, size_t Initializing, size_t Moving>
void DescribeView(Wrap<View>& w, Named<Initializing> initialize, Named<Moving> moveToItem) {
  w.template Constructor<>();
  w.Method("FindConfig(templateName)", kMember<&View::FindConfig>);
  // The number of names is part of the argument's type and is deduced separately for setup and
  // movement: 3 and 2 for the list, 4 and 3 for the grid, 4 and 2 for the staggered view.
  w.Method(initialize, kMember<&View::Initialize>);
  w.Method("SetItemCount(count, resetPosition)", kMember<&View::SetItemCount>);
  w.Method("NewItem(templateName)", kMember<&View::NewItem>);
  w.Method("GetShownItem(itemIndex)", kMember<&View::GetShownItem>);
  w.Method(moveToItem, kMember<&View::MoveToItem>);
  w.Method("OnBeginDrag(eventData)", kMember<&View::OnBeginDrag>);
  w.Method("OnEndDrag(eventData)", kMember<&View::OnEndDrag>);
  w.Method("OnDrag(eventData)", kMember<&View::OnDrag>);
  w.AutoProperty("arrangement", kMember<&View::arrangement>);
  w.Property("configs", kMember<&View::configs>);
  w.Property("itemCount", kMember<&View::itemCount>);
  w.Property("container", kMember<&View::container>);
  w.Property("scrollRect", kMember<&View::scrollRect>);
  w.Property("isDragging", kMember<&View::isDragging>);
  w.Property("viewportWidth", kMember<&View::viewportWidth>);
  w.Property("viewportHeight", kMember<&View::viewportHeight>);
  w.Field("onBeginDrag", kMember<&View::onBeginDrag>);
  w.Field("onDrag", kMember<&View::onDrag>);
  w.Field("onEndDrag", kMember<&View::onEndDrag>);
}

// Used by the list and the grid, not by the staggered view. Both snap targets take two values, but
// with different meanings: an item index and a speed limit for the list, a row and a column for
// the grid. That is why the caller supplies the names.
template <class View>
void DescribeSnapping(Wrap<View>& w, Named<2> setSnapTarget) {
  w.Method(setSnapTarget, kMember<&View::SetSnapTarget>);
  w.Method("ClearSnapTarget", kMember<&View::ClearSnapTarget>);
  w.Method("ForceSnapCheck", kMember<&View::ForceSnapCheck>);
  w.Method("FinishSnap", kMember<&View::FinishSnap>);
  w.AutoProperty("snapEnabled", kMember<&View::snapEnabled>);
  w.Field("onSnapFinished", kMember<&View::onSnapFinished>);
  w.Field("onNearestChanged", kMember<&View::onNearestChanged>);
}

// Shared by ListView and StaggeredGroup, so both classes must offer these members under the same
// C++ names. Several script names differ from them: MeasureAgain stands behind OnItemSizeChanged,
// and the three RefreshRun methods behind RefreshAll and the two forms of RefreshAllFrom.
template <class T>
void DescribeLane(Wrap<T>& w) {
  w.Method("GetShownIndex(item)", kMember<&T::GetShownIndex>);
  w.Method("GetCornerInViewport(item, corner)", kMember<&T::GetCornerInViewport>);
  w.Method("OnItemSizeChanged(index)", kMember<&T::MeasureAgain>);
  w.Method("RefreshItem(index)", kMember<&T::RefreshInLane>);
  w.Method("RefreshAll", kMember<&T::RefreshRun>);
  w.Method("RefreshAllFrom(first)", kMember<&T::RefreshRunFrom>);
  w.Method("RefreshAllFrom(first, position)", kMember<&T::RefreshRunAt>);
}

void Describe(Wrap<ListView>& w) {
  DescribeView(w, Named<3>("Initialize(count, provider, parameters)"),
               Named<2>("MoveToItem(itemIndex, offset)"));
  DescribeSnapping(w, "SetSnapTarget(itemIndex, maxSpeed)");
  DescribeLane(w);
  w.Method<&ListView::OnTemplateChanged>("OnTemplateChanged(templateName)");
  w.Method<&ListView::Reset>("Reset(resetPosition)");
  w.Method<&ListView::GetNearestShownItem>("GetNearestShownItem(itemIndex)");
  // Looks an item up by its place among the shown items, not by its item index, and answers a
  // place outside the list with null. With 3 items shown, places 0 to 2 give an item, while -1 and
  // 3 give null. Both tests come before the access, so an element is read only if the place
  // exists.
  w.Method("FindShownItemAt(place)", [](ListView& self, int place) {
    return place >= 0 && place < self.shownItems->count() ? self.shownItems[place] : nullptr;
  });
  // The counterpart without a range test of its own: the place goes to the list's Get as it is.
  w.Method("GetShownItemAt(place)",
           [](ListView& self, int place) { return self.shownItems->Get(place); });
  w.Method<&ListView::ForEachShownItem>("ForEachShownItem(action, value)");
  w.Method<&ListView::UpdateSnapDistances>("UpdateSnapDistances");
  // Overload first picks the form of UpdateView that takes Margins, and WithMargins then turns it
  // into a function of four floats.
  w.Method<&WithMargins<ListView, Overload<const Margins&>(&ListView::UpdateView)>>(
      "UpdateView(recycleBefore, recycleAfter, createBefore, createAfter)");
  w.Method<&ListView::ShowPreview>("ShowPreview(count)");
  w.Property<&ListView::shownItems>("shownItems");
  w.Property("shownCount", [](ListView& self) { return self.shownItems->count(); });
  w.Property<&ListView::isVertical>("isVertical");
  w.Property<&ListView::viewportSize>("viewportSize");
  w.Property<&ListView::nearestSnapIndex>("nearestSnapIndex");
  w.AutoProperty<&ListView::supportsScrollBar>("supportsScrollBar");
  w.AutoProperty<&ListView::maxSnapSpeed>("maxSnapSpeed");
  w.Field<&ListView::onStarted>("onStarted");
}

void Describe(Wrap<GridView>& w) {
  DescribeView(w, Named<4>("Initialize(count, provider, settings, parameters)"),
               Named<3>("MoveToItem(itemIndex, offsetX, offsetY)"));
  DescribeSnapping(w, "SetSnapTarget(row, column)");
  w.Method<&GridView::RefreshItem>("RefreshItem(itemIndex)");
  w.Method<&GridView::RefreshItemAt>("RefreshItemAt(row, column)");
  w.Method<&GridView::RefreshAll>("RefreshAll");
  // Joins two steps that scripts can also call singly. Clamping comes first so that the update
  // runs on the clamped position and not on the one before it.
  w.Method("ForceContentCheck", [](GridView& self) {
    self.ClampPosition();
    self.UpdateView();
  });
  w.Method<&GridView::MoveToCell>("MoveToCell(row, column, offsetX, offsetY)");
  w.Method<&GridView::GetItemIndex>("GetItemIndex(row, column)");
  w.Method<&GridView::GetRowColumn>("GetRowColumn(itemIndex)");
  w.Method<&GridView::GetCellDistance>("GetCellDistance(row, column)");
  w.Method<&GridView::GetCellPosition>("GetCellPosition(row, column)");
  w.Method<&GridView::GetShownItemAt>("GetShownItemAt(row, column)");
  w.Method<&GridView::UpdateLayout>("UpdateLayout");
  w.Method<&GridView::SetFixedCount>("SetFixedCount(kind, count)");
  // This setter and the two after it also back the itemSize, itemPadding and padding properties
  // below, so calling the method and assigning the property do the same work.
  w.Method<&GridView::setItemSize>("SetItemSize(size)");
  w.Method<&GridView::setItemPadding>("SetItemPadding(padding)");
  w.Method<&GridView::setPadding>("SetPadding(padding)");
  w.Method<&GridView::UpdateContentSize>("UpdateContentSize");
  w.Method<&GridView::ClampPosition>("ClampPosition");
  w.Method<&GridView::PutAwayRecycled>("PutAwayRecycled");
  w.Method<&GridView::RecycleAll>("RecycleAll");
  w.Method<&GridView::UpdateView>("UpdateView");
  w.Method<&GridView::UpdateEndPadding>("UpdateEndPadding");
  w.Method<&GridView::UpdateItemSize>("UpdateItemSize");
  w.Method<&GridView::UpdateCounts>("UpdateCounts");
  // A getter offered as a method: fixedCount has no script property here, and a change goes
  // through SetFixedCount together with the kind.
  w.Method<&GridView::fixedCount>("GetFixedCount");
  w.Method<&GridView::ShowPreview>("ShowPreview(count)");
  w.Property<&GridView::itemSize, &GridView::setItemSize>("itemSize");
  w.Property<&GridView::itemPadding, &GridView::setItemPadding>("itemPadding");
  w.Property<&GridView::itemSizeWithPadding>("itemSizeWithPadding");
  w.Property<&GridView::padding, &GridView::setPadding>("padding");
  w.Property<&GridView::nearestSnapCell>("nearestSnapCell");
}

void Describe(Wrap<StaggeredView>& w) {
  using View = StaggeredView;
  // The layout comes before the provider, whereas the grid takes its settings after the provider.
  // DescribeLane is not used, because the lane calls belong to StaggeredGroup; this view lists its
  // own refresh calls, which take item indexes of the whole view.
  DescribeView(w, Named<4>("Initialize(count, layout, provider, parameters)"),
               Named<2>("MoveToItem(itemIndex, offset)"));
  w.Method<&View::GetGroup>("GetGroup(index)");
  w.Method<&View::ResetLayout>("ResetLayout(count, layout)");
  w.Method<&View::RefreshAll>("RefreshAll");
  w.Method<&View::OnItemSizeChanged>("OnItemSizeChanged(itemIndex)");
  w.Method<&View::RefreshItem>("RefreshItem(itemIndex)");
  w.Method<&View::Reset>("Reset(resetPosition)");
  w.Method<&View::RecycleAll>("RecycleAll");
  w.Method<&View::Recycle>("Recycle(item)");
  w.Method<&View::PutAwayRecycled>("PutAwayRecycled");
  w.Method<&View::GetPlace>("GetPlace(itemIndex)");
  w.Method<&View::PlaceAll>("PlaceAll");
  w.Method<&View::GetItemPosition>("GetItemPosition(itemIndex)");
  w.Method<&View::ProvideItem>("ProvideItem(groupIndex, indexInGroup)");
  // Empty brackets after Overload select the form without parameters. The form with margins
  // follows under the same script name.
  w.Method<Overload<>(&View::UpdateView)>("UpdateView");
  w.Method<&WithMargins<View, Overload<const Margins&>(&View::UpdateView)>>(
      "UpdateView(recycleBefore, recycleAfter, createBefore, createAfter)");
  w.Method<&View::GetContentSize>("GetContentSize");
  w.Method<&View::UpdateContentSize>("UpdateContentSize");
  w.Property<&View::updateCount>("updateCount");
  w.Property<&View::isVertical>("isVertical");
  w.Property<&View::layout>("layout");
  w.Property<&View::isInitialized>("isInitialized");
  w.Property<&View::viewportSize>("viewportSize");
  w.Property<&View::dealtCount>("dealtCount");
}

// A group reaches its view through view() and leaves the recycling of a single item, the putting
// away of recycled ones and the viewport measures to it. Sizes, positions and the filling and
// trimming of the lane are the group's own calls.
void Describe(Wrap<StaggeredGroup>& w) {
  using Group = StaggeredGroup;
  w.Constructor<>();
  w.Method<&Group::Initialize>("Initialize(view, itemCount, index, provider)");
  w.Method<&Group::Reset>("Reset");
  w.Method<&Group::GetShownItem>("GetShownItem(itemIndex)");
  // Takes an index inside the group, while GetShownInGroup's neighbour above takes an item index.
  w.Method<&Group::GetShownInLane>("GetShownInGroup(index)");
  DescribeLane(w);
  w.Method<&Group::GetPosition>("GetItemPosition(index)");
  w.Method("Recycle(item)",
           [](Group& self, const Ref<StaggeredItem>& item) { self.view().Recycle(item); });
  w.Method<&Group::RecycleAll>("RecycleAll");
  w.Method("PutAwayRecycled", [](Group& self) { self.view().PutAwayRecycled(); });
  w.Method<&Group::SetItemCount>("SetItemCount(count)");
  // An update is the same for both directions; scripts may name its two steps by either.
  w.Method("Trim(a, b, c, d)", [](Group& self, float a, float b, float c, float d) {
    self.Trim({a, b, c, d});
  });
  w.Method<&WithMargins<Group, &Group::Fill>>(
      "Fill(recycleBefore, recycleAfter, createBefore, createAfter)");
  w.Method<&WithMargins<Group, &Group::Trim>>(
      "TrimVertically(recycleBefore, recycleAfter, createBefore, createAfter)");
  w.Method<&WithMargins<Group, &Group::Fill>>(
      "FillVertically(recycleBefore, recycleAfter, createBefore, createAfter)");
  w.Method<&WithMargins<Group, &Group::Trim>>(
      "TrimHorizontally(recycleBefore, recycleAfter, createBefore, createAfter)");
  w.Method<&WithMargins<Group, &Group::Fill>>(
      "FillHorizontally(recycleBefore, recycleAfter, createBefore, createAfter)");
  w.Method<&Group::length>("GetContentSize");
  w.Method<&Group::GetShownEnd>("GetShownEnd");
  w.Method<&Group::CheckSizes>("CheckSizes");
  w.Method<&Group::PlaceAll>("PlaceAll");
  w.Property<&Group::itemIndexes>("itemIndexes");
  // The viewport values are read from the view on each access, so there is no copy in this
  // description that could fall behind when the view changes size.
  w.Property("viewportSize", [](Group& self) { return self.view().viewportSize(); });
  w.Property("viewportWidth", [](Group& self) { return self.view().viewportWidth(); });
  w.Property("viewportHeight", [](Group& self) { return self.view().viewportHeight(); });
  w.Property<&Group::dealtCount>("dealtCount");
  w.Field<&Group::groupIndex>("groupIndex");
}

}  // namespace

void AddViewRows(Rows& rows) {
  rows.Add<ListView>(Describe);
  rows.Add<GridView>(Describe);
  rows.Add<StaggeredView>(Describe);
  rows.Add<StaggeredGroup>(Describe);

  // The names in brackets label the callback's arguments in order. The providers differ: the
  // grid's adds row and column to the index, and the group's gets a group index in place of a
  // view.
  AddDelegate<ListView::Provider>(rows, "(listView, index)");
  AddDelegate<GridView::Provider>(rows, "(gridView, index, row, column)");
  AddDelegate<StaggeredView::Provider>(rows, "(staggeredView, index)");
  AddDelegate<StaggeredGroup::Provider>(rows, "(groupIndex, itemIndex)");
  AddDelegate<ListView::ItemNotice>(rows, "(listView, item)");
  // An Action type is identified by its argument types alone, so events with equal arguments share
  // one row.
  AddDelegate<Action<Ref<ListView>>>(rows, "(listView)");
  AddDelegate<Action<Ref<ListItem>, Ref<Object>>>(rows, "(item, data)");
  AddDelegate<Action<Ref<GridView>>>(rows, "(gridView)");
  AddDelegate<Action<Ref<GridView>, Ref<GridItem>>>(rows, "(gridView, item)");
  AddDelegate<Action<Ref<PointerEventData>>>(rows, "(eventData)");
}

}  // namespace kr
