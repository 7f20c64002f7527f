/*
 * Describes the parts that scroll views are built from to the script bindings: items, item pools,
 * records of sizes and positions, and a click listener. Templates hold what several types have in
 * common, and the overload for one type calls its template and then adds its own members. Where a
 * script signature differs from the C++ one, a small lambda or function adapts the arguments.
 * AddViewPartRows registers all of these types.
 */
#include "bindings/library/list_family.h"
#include "bindings/wrap/value_equality.h"
#include "platform/packages/scroll_view/click_listener.h"
#include "platform/packages/scroll_view/grid_view.h"
#include "platform/packages/scroll_view/list_view.h"
#include "platform/packages/scroll_view/staggered_view.h"

namespace kr {
namespace {

using namespace scroll_view;

// Exposes a link held by an item as an ordinary property. Link is a template argument, so the
// lambdas need no capture. Target is found by decltype alone, which builds no item but does need
// Item() to be a valid expression.
template <auto Link, class Item>
void DescribeLink(Wrap<Item>& w, std::string_view name) {
  using Target = decltype((Item().*Link).Lock());
  // Reading goes through Lock, so scripts get what the link refers to and not the link object;
  // writing assigns such a target back to the link.
  w.Property(
      name, [](Item& self) { return (self.*Link).Lock(); },
      [](Item& self, const Target& target) { self.*Link = target; });
}

// The part common to list, grid and staggered items. Members are passed as kMember values because
// Item is a template parameter: naming them in angle brackets after each call would need the
// template keyword every time, as Constructor does.
template <class Item>
void DescribeItem(Wrap<Item>& w) {
  w.template Constructor<>();
  w.AutoProperty("userValue", kMember<&Item::userValue>);
  w.AutoProperty("userInt1", kMember<&Item::userInt1>);
  w.AutoProperty("userInt2", kMember<&Item::userInt2>);
  w.AutoProperty("userString1", kMember<&Item::userString1>);
  w.AutoProperty("userString2", kMember<&Item::userString2>);
  w.AutoProperty("createdFrame", kMember<&Item::createdFrame>);
  w.Property("rectTransform", kMember<&Item::rectTransform>);
  w.AutoProperty("templateName", kMember<&Item::templateName>);
  w.AutoProperty("itemIndex", kMember<&Item::itemIndex>);
  w.AutoProperty("itemId", kMember<&Item::itemId>);
  w.AutoProperty("isInitialized", kMember<&Item::isInitialized>);
  DescribeLink<&Item::view>(w, "view");
}

// Adds the measures of an item that lies in a lane. ListItem and StaggeredItem use this, while
// GridItem builds on DescribeItem alone and has a row and a column instead.
template <class Item>
void DescribeLaneItem(Wrap<Item>& w) {
  DescribeItem(w);
  w.AutoProperty("snapDistance", kMember<&Item::snapDistance>);
  w.AutoProperty("startOffset", kMember<&Item::startOffset>);
  w.AutoProperty("padding", kMember<&Item::padding>);
  w.Property("top", kMember<&Item::top>);
  w.Property("bottom", kMember<&Item::bottom>);
  w.Property("left", kMember<&Item::left>);
  w.Property("right", kMember<&Item::right>);
  w.Property("size", kMember<&Item::size>);
  w.Property("sizeWithPadding", kMember<&Item::sizeWithPadding>);
}

void Describe(Wrap<StaggeredItem>& w) {
  DescribeLaneItem(w);
  w.AutoProperty<&StaggeredItem::extraPadding>("extraPadding");
  // Scripts say group where the C++ member says lane, so the two names differ on purpose and the
  // quoted one must stay.
  w.AutoProperty<&StaggeredItem::indexInLane>("indexInGroup");
}

void Describe(Wrap<GridItem>& w) {
  DescribeItem(w);
  w.AutoProperty<&GridItem::row>("row");
  w.AutoProperty<&GridItem::column>("column");
  DescribeLink<&GridItem::previous>(w, "previous");
  DescribeLink<&GridItem::next>(w, "next");
}

/// `names` are those of the pool's own `Initialize`, which each kind of pool takes differently.
template <class Pool, size_t Count, class Initializer>
void DescribePool(Wrap<Pool>& w, Named<Count> names, Initializer initialize) {
  // Count is deduced from the names, so each pool can have its own number of parameters. The
  // initializer may be a member pointer or a lambda that takes the pool first.
  w.template Constructor<>();
  w.Method(names, initialize);
  w.Method("Take", kMember<&Pool::Take>);
  w.Method("DestroyAll", kMember<&Pool::DestroyAll>);
  w.Method("Create", kMember<&Pool::Create>);
  w.Method("Recycle(item)", kMember<&Pool::Recycle>);
  w.Method("PutAwayRecycled", kMember<&Pool::PutAwayRecycled>);
}

using Template = const Ref<GameObject>&;
using Parent = const Ref<RectTransform>&;

void Describe(Wrap<ListItemPool>& w) {
  DescribePool(w, Named<5>("Initialize(itemTemplate, padding, startOffset, count, parent)"),
               kMember<&ListItemPool::Initialize>);
}

void Describe(Wrap<GridItemPool>& w) {
  DescribePool(w, Named<3>("Initialize(itemTemplate, count, parent)"),
               [](GridItemPool& self, Template item, int count, Parent parent) {
                 // Grid scripts give neither padding nor start offset, so both are filled with 0.
                 // A script call with count 10 goes on as (item, 0, 0, 10, parent).
                 self.Initialize(item, 0, 0, count, parent);
               });
}

void Describe(Wrap<StaggeredItemPool>& w) {
  DescribePool(w, Named<4>("Initialize(itemTemplate, padding, count, parent)"),
               [](StaggeredItemPool& self, Template item, float padding, int count, Parent parent) {
                 // Only the start offset is fixed to 0. Padding 5 and count 10 from a script go on
                 // as (item, 5, 0, 10, parent); the 0 has to stay in third place, because numbers
                 // in the wrong order would still compile.
                 self.Initialize(item, padding, 0, count, parent);
               });
}

void Describe(Wrap<ItemSizeGroup>& w) {
  w.Constructor<int, float>("(index, defaultSize)");
  w.Method<&ItemSizeGroup::Initialize>("Initialize");
  w.Method<&ItemSizeGroup::GetStartPosition>("GetStartPosition(index)");
  w.Method<&ItemSizeGroup::SetItemSize>("SetItemSize(index, size)");
  w.Method<&ItemSizeGroup::SetItemCount>("SetItemCount(count)");
  w.Method<&ItemSizeGroup::RecalculateSize>("RecalculateSize");
  w.Method<&ItemSizeGroup::GetIndexAt>("GetIndexAt(position)");
  w.Method<&ItemSizeGroup::UpdateStartPositions>("UpdateStartPositions");
  w.Method<&ItemSizeGroup::ClearOldData>("ClearOldData");
  w.Property<&ItemSizeGroup::isDirty>("isDirty");
  w.Field<&ItemSizeGroup::itemSizes>("itemSizes");
  w.Field<&ItemSizeGroup::itemStarts>("itemStarts");
  w.Field<&ItemSizeGroup::itemCount>("itemCount");
  w.Field<&ItemSizeGroup::size>("size");
  w.Field<&ItemSizeGroup::startPosition>("startPosition");
  w.Field<&ItemSizeGroup::endPosition>("endPosition");
  w.Field<&ItemSizeGroup::groupIndex>("groupIndex");
}

void Describe(Wrap<ItemPositions>& w) {
  w.Constructor<float>("(defaultSize)");
  w.Method<&ItemPositions::SetItemCount>("SetItemCount(count)");
  w.Method<&ItemPositions::SetItemSize>("SetItemSize(index, size)");
  w.Method<&ItemPositions::GetItemPosition>("GetItemPosition(index)");
  w.Method<&ItemPositions::FindItemAt>("FindItemAt(position, index, itemPosition)");
  w.Method<&ItemPositions::Update>("Update(all)");
  w.Field<&ItemPositions::totalSize>("totalSize");
  w.Field<&ItemPositions::defaultItemSize>("defaultItemSize");
}

void Describe(Wrap<GridGroup>& w) {
  w.Constructor<>();
  w.Method<&GridGroup::GetByColumn>("GetByColumn(column)");
  w.Method<&GridGroup::GetByRow>("GetByRow(row)");
  w.Method<&GridGroup::Replace>("Replace(current, replacement)");
  w.Method<&GridGroup::AddFirst>("AddFirst(item)");
  w.Method<&GridGroup::AddLast>("AddLast(item)");
  w.Method<&GridGroup::RemoveFirst>("RemoveFirst");
  w.Method<&GridGroup::RemoveLast>("RemoveLast");
  w.Method<&GridGroup::Clear>("Clear");
  w.Property<&GridGroup::count>("count");
  w.Property<&GridGroup::first>("first");
  w.Property<&GridGroup::last>("last");
  w.AutoProperty<&GridGroup::groupIndex>("groupIndex");
}

void Describe(Wrap<RowColumn>& w) {
  w.Field<&RowColumn::row>("row");
  w.Field<&RowColumn::column>("column");
  // Adds the comparison members through the shared helper, so they are not spelled out beside the
  // two fields.
  DescribeEquality(w);
}

// Turns one handler field of the listener into a setter method, with one instantiation per field.
// The assignment replaces the earlier handler, so a second call does not add to the first.
template <auto Member>
void SetHandler(ClickListener& self, const ClickListener::Handler& handler) {
  self.*Member = handler;
}

void Describe(Wrap<ClickListener>& w) {
  w.Constructor<>();
  w.Static<&ClickListener::Get>("Get(gameObject)");
  w.Method<&ClickListener::OnPointerClick>("OnPointerClick(eventData)");
  w.Method<&SetHandler<&ClickListener::clicked>>("SetClickHandler(handler)");
  w.Method<&SetHandler<&ClickListener::doubleClicked>>("SetDoubleClickHandler(handler)");
  w.Method<&SetHandler<&ClickListener::wentDown>>("SetDownHandler(handler)");
  w.Method<&SetHandler<&ClickListener::wentUp>>("SetUpHandler(handler)");
  w.Method<&ClickListener::OnPointerDown>("OnPointerDown(eventData)");
  w.Method<&ClickListener::OnPointerUp>("OnPointerUp(eventData)");
  w.Property<&ClickListener::isPressed>("isPressed");
}

}  // namespace

void AddViewPartRows(Rows& rows) {
  // ListItem has no Describe overload: DescribeLaneItem already covers it, and its Item parameter
  // follows from the type given to Add.
  rows.Add<ListItem>(DescribeLaneItem);
  rows.Add<GridItem>(Describe);
  rows.Add<StaggeredItem>(Describe);
  rows.Add<ListItemPool>(Describe);
  rows.Add<GridItemPool>(Describe);
  rows.Add<StaggeredItemPool>(Describe);
  rows.Add<ItemSizeGroup>(Describe);
  rows.Add<ItemPositions>(Describe);
  rows.Add<GridGroup>(Describe);
  rows.Add<RowColumn>(Describe);
  rows.Add<ClickListener>(Describe);

  AddList<Ref<ListItem>>(rows);
}

}  // namespace kr
