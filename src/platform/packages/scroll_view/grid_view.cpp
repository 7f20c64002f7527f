/*
 * Lays out equal cells in rows and columns and keeps items alive for just the cells the viewport
 * touches. Layout values flow one way: padding, cell size and counts give the content size, which
 * bounds the scroll offset, from which UpdateView derives the visible range. It recycles what lies
 * outside that range and asks the provider for what is missing. Distances grow from the first
 * corner whatever the arrangement; GetCellPosition alone applies the signs. Snapping moves the
 * offset first, and the view is updated afterwards to match.
 */
#include "platform/packages/scroll_view/grid_view.h"

#include "base/arithmetic.h"

namespace kr::scroll_view {
namespace {

bool StartsRight(GridCorner corner) {
  return corner == GridCorner::TopRight || corner == GridCorner::BottomRight;
}

bool StartsAtTop(GridCorner corner) {
  return corner == GridCorner::TopLeft || corner == GridCorner::TopRight;
}

Vector2 AsVector(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

void GridView::Reflect(MemberTable& members) {
  members.Field<&GridView::configs>("configs");
  members.Field<&GridView::arrangement>("arrangement");
  members.Field<&GridView::snapEnabled>("snapEnabled");
  members.Field<&GridView::fixedKind_>("fixedKind");
  members.Field<&GridView::fixedCount_>("fixedCount");
  members.Field<&GridView::itemSize_>("itemSize");
  members.Field<&GridView::itemPadding_>("itemPadding");
  members.Field<&GridView::padding_>("padding");
}

// The count is checked first, so a bad one throws before anything has changed. Settings are
// applied before SetUp, while the setters they go through still skip the layout; on a view that is
// already initialised they are ignored.
void GridView::Initialize(int count, const Provider& provider, const Ref<GridSettings>& settings,
                          const Ref<GridParameters>& parameters) {
  ItemPositions::CheckItemCount(count);
  if (settings && !isInitialized()) Apply(*settings);
  SetUp(arrangement);
  provider_ = provider;
  if (parameters) parameters_ = *parameters;
  SetItemCount(count, true);
}

void GridView::SetItemCount(int count, bool resetPosition) {
  itemCount_ = ItemPositions::CheckItemCount(count);
  if (resetPosition) scroller_.setOffset({});
  UpdateLayout();
}

void GridView::ShowPreview(int count) {
  if (!isInitialized()) Initialize(0, nullptr, nullptr, nullptr);
  provider_ = [](const Ref<GridView>& view, int, int, int) { return view->NewPreviewItem(); };
  SetItemCount(count, true);
}

// Numbers run along the fixed count first. With three fixed rows, row 1 of column 2 is 2 * 3 + 1 =
// 7. The last line may be partly filled, hence the second check against the item count.
int GridView::GetItemIndex(int row, int column) const {
  if (row < 0 || column < 0 || row >= counts_.row || column >= counts_.column) return -1;
  const int index = fixedKind_ == GridFixedKind::Rows ? column * counts_.row + row
                                                      : row * counts_.column + column;
  return index < itemCount_ ? index : -1;
}

RowColumn GridView::GetRowColumn(int itemIndex) const {
  const int line = Divide(itemIndex, fixedCount_);
  const int within = Remainder(itemIndex, fixedCount_);
  return fixedKind_ == GridFixedKind::Rows ? RowColumn{within, line} : RowColumn{line, within};
}

Vector2 GridView::GetCellDistance(int row, int column) const {
  return startPadding_ + Vector2::Scale(AsVector(column, row), itemSizeWithPadding());
}

// The y axis points up, so a grid that starts at the top runs towards negative y. From the top
// left, a distance of (220, 110) becomes (220, -110).
Vector2 GridView::GetCellPosition(int row, int column) const {
  const Vector2 direction =
      AsVector(StartsRight(arrangement) ? -1 : 1, StartsAtTop(arrangement) ? -1 : 1);
  return Vector2::Scale(GetCellDistance(row, column), direction);
}

Ref<GridItem> GridView::GetShownItem(int itemIndex) const {
  const auto [row, column] = GetRowColumn(itemIndex);
  return GetShownItemAt(row, column);
}

Ref<GridItem> GridView::GetShownItemAt(int row, int column) const {
  const auto found = rows_.find(row);
  return found == rows_.end() ? nullptr : found->second->GetByColumn(column);
}

void GridView::RefreshItem(int itemIndex) {
  const auto [row, column] = GetRowColumn(itemIndex);
  RefreshItemAt(row, column);
}

// Taking the item out leaves a hole that UpdateView fills by asking the provider again. A cell
// that shows nothing still gets the view update.
void GridView::RefreshItemAt(int row, int column) {
  if (const Ref<GridItem> old = GetShownItemAt(row, column)) Recycle(rows_[row]->Remove(old));
  UpdateView();
}

void GridView::RefreshAll() {
  RecycleAll();
  UpdateView();
}

// The map is emptied before the first item is recycled, so lookups made meanwhile find no shown
// items.
void GridView::RecycleAll() {
  for (const auto& [row, group] : std::exchange(rows_, {})) {
    while (group->count() > 0) Recycle(group->RemoveLast());
  }
}

// An index out of range goes to the nearest item; an empty grid goes to cell 0, 0.
void GridView::MoveToItem(int itemIndex, float offsetX, float offsetY) {
  const auto [row, column] = GetRowColumn(std::clamp(itemIndex, 0, std::max(0, itemCount_ - 1)));
  MoveToCell(row, column, offsetX, offsetY);
}

// The offsets say how far inside the viewport the cell ends up: a cell at 330 with an offset of 30
// asks for a scroll offset of 300. A pending snap is dropped, as it would pull the view away
// again.
void GridView::MoveToCell(int row, int column, float offsetX, float offsetY) {
  ClearSnapTarget();
  scroller_.JumpTo(GetCellDistance(row, column) - Vector2{offsetX, offsetY});
  UpdateView();
}

void GridView::FinishSnap() {
  UpdateSnap(0);
  UpdateView();
}

// Zero is refused because the count is a divisor in GetRowColumn and UpdateCounts. The check comes
// before either field is written, so a refused call leaves the grid as it was.
void GridView::SetFixedCount(GridFixedKind kind, int count) {
  if (ItemPositions::CheckItemCount(count) == 0)
    throw ArgumentOutOfRangeException("A grid needs a row and a column.");
  fixedKind_ = kind;
  fixedCount_ = count;
  if (isInitialized()) UpdateLayout();
}

void GridView::setItemSize(Vector2 size) {
  itemSize_ = size;
  if (isInitialized()) UpdateLayout();
}

void GridView::setItemPadding(Vector2 padding) {
  itemPadding_ = padding;
  if (isInitialized()) UpdateLayout();
}

// UpdateEndPadding reads the padding without a check, so null is turned away here.
void GridView::setPadding(const Ref<RectOffset>& padding) {
  if (!padding) ThrowArgumentNull("padding");
  padding_ = padding;
  if (isInitialized()) UpdateLayout();
}

// The order matters: the content size needs the padding, cell size and counts, and clamping needs
// the content size. Items are remade last, at the final offset.
void GridView::UpdateLayout() {
  ClearSnapTarget();
  UpdateEndPadding();
  UpdateItemSize();
  UpdateCounts();
  UpdateContentSize();
  ClampPosition();
  RefreshAll();
}

// Start and end swap sides with the corner. With 10 on the left and 20 on the right, a grid from
// the right starts with 20 and ends with 30 - 20 = 10.
void GridView::UpdateEndPadding() {
  const RectOffset& sides = *padding_;
  startPadding_ = AsVector(StartsRight(arrangement) ? sides.right : sides.left,
                           StartsAtTop(arrangement) ? sides.top : sides.bottom);
  endPadding_ = AsVector(sides.horizontal(), sides.vertical()) - startPadding_;
}

// If either dimension is not positive, both are replaced. The result is stored, so once it is
// positive later layouts keep it even if the first template changes.
void GridView::UpdateItemSize() {
  if ((itemSize_.x > 0 && itemSize_.y > 0) || configs->empty()) return;
  itemSize_ = RectTransform::Of(configs[0]->itemTemplate)->size();
}

// Rounds the number of lines up: ten items in fours make (10 + 3) / 4 = 3 lines. With fewer items
// than the fixed count, the grid is no wider than its items; with none, both counts are 0.
void GridView::UpdateCounts() {
  const int lines = Divide(itemCount_ + fixedCount_ - 1, fixedCount_);
  const int across = std::min(fixedCount_, itemCount_);
  counts_ = fixedKind_ == GridFixedKind::Rows ? RowColumn{across, lines} : RowColumn{lines, across};
}

// The distance of the cell past the last one includes one gap too many. Three cells of 100 with
// gaps of 10 and 5 at both ends give 5 + 330 - 10 + 5 = 330.
void GridView::UpdateContentSize() const {
  const Vector2 size = GetCellDistance(counts_.row, counts_.column) - itemPadding_ + endPadding_;
  for (const int axis : {0, 1}) scroller_.SetContentSize(axis, size[axis]);
}

// Columns are limited first, then rows to what is left of kMostShownItems: with a limit of 100 and
// 7 columns, 14 rows. Tiny cells in a large viewport thus cannot ask for an unbounded number of
// items.
void GridView::UpdateView() {
  const RowColumn first = CellAt(scroller_.offset());
  RowColumn last = CellAt(scroller_.offset() + scroller_.viewportSize());
  last.column = std::min(last.column, first.column + kMostShownItems - 1);
  last.row = std::min(
      last.row, first.row + kMostShownItems / std::max(1, last.column - first.column + 1) - 1);

  for (const auto& [row, group] : rows_) {
    for (const Ref<GridItem>& item : group->items()) {
      const bool isInView = row >= first.row && row <= last.row && item->column >= first.column &&
                            item->column <= last.column;
      if (!item || !isInView) Recycle(group->Remove(item));
    }
  }
  // Emptied rows are erased after the loop, since erasing from the map within it would invalidate
  // its iterator.
  std::erase_if(rows_, [](const auto& entry) { return entry.second->count() == 0; });

  for (int row = first.row; row <= last.row; ++row) {
    if (!FillRow(row, first.column, last.column)) break;
  }
  // Comes after filling, so that items recycled above can be taken again without being deactivated
  // in between.
  PutAwayRecycled();
}

// A drag cancels any snap target, even one set by SetSnapTarget. Targets set that way are followed
// with snapEnabled off, too.
void GridView::Update() {
  if (!isInitialized()) return;
  if (isDragging()) ClearSnapTarget();
  if (snapEnabled || snapTarget_) UpdateSnap(parameters_.smoothing);
  UpdateView();
}

void GridView::DropReferences() {
  provider_ = nullptr;
  onSnapFinished = nullptr;
  onNearestChanged = nullptr;
  rows_.clear();
  LoopingView::DropReferences();
}

// Absent values keep the present ones. Kind and count go through a single call, so the count is
// checked even if neither was given.
void GridView::Apply(const GridSettings& settings) {
  if (settings.itemSize) setItemSize(Unbox<Vector2>(settings.itemSize));
  if (settings.itemPadding) setItemPadding(Unbox<Vector2>(settings.itemPadding));
  if (settings.padding) setPadding(Unbox<Ref<RectOffset>>(settings.padding));
  SetFixedCount(settings.fixedKind ? Unbox<GridFixedKind>(settings.fixedKind) : fixedKind_,
                settings.fixedCount ? Unbox<int>(settings.fixedCount) : fixedCount_);
}

// Divides by the cell size with its gap: at 250, with 20 of padding and steps of 110, 230 / 110
// gives cell 2. Steps are at least 1, so the division is never by zero. An empty grid yields cell
// 0, 0, which GetItemIndex then rejects.
RowColumn GridView::CellAt(Vector2 distance) const {
  const auto along = [&](int axis, int count) {
    return std::clamp(ToInt((distance[axis] - startPadding_[axis]) / itemSizeWithPadding()[axis]),
                      0, std::max(0, count - 1));
  };
  return {along(1, counts_.row), along(0, counts_.column)};
}

// False means the provider gave no item, and UpdateView then stops filling further rows. Cells
// without an index or already shown are passed over.
bool GridView::FillRow(int row, int firstColumn, int lastColumn) {
  for (int column = firstColumn; column <= lastColumn; ++column) {
    if (GetItemIndex(row, column) < 0 || GetShownItemAt(row, column)) continue;
    const Ref<GridItem> item = Make(row, column);
    if (!item) return false;
    Ref<GridGroup>& group = rows_[row];
    if (!group) group = New<GridGroup>();
    group->groupIndex = row;
    // Keeps the group in column order. With columns 2 and 4 shown, a new item for column 3 goes to
    // place 1; the minimum keeps the place within the group.
    group->Insert(std::min(column - firstColumn, group->count()), *item);
  }
  return true;
}

Ref<GridItem> GridView::Make(int row, int column) {
  const int index = GetItemIndex(row, column);
  const Ref<GridItem> item = provider_ ? provider_(this, index, row, column) : nullptr;
  if (!item) return nullptr;
  item->itemIndex = index;
  item->row = row;
  item->column = column;
  scroller_.Place(*item->rectTransform(), GetCellDistance(row, column));
  return item;
}

// Zero seconds skips the speed check, which is how FinishSnap snaps a view that is still moving; a
// drag still prevents choosing a new target.
void GridView::UpdateSnap(float seconds) {
  const Vector2 halfViewport = scroller_.viewportSize() / 2;
  const RowColumn nearest = CellAt(scroller_.offset() + halfViewport);
  // The new cell is stored before the event, so handlers read the current value. The field starts
  // at -1, -1, which CellAt never returns, so the first call always raises it.
  if (std::exchange(nearest_, nearest) != nearest) onNearestChanged.Raise(this);
  const bool isAtRest =
      !isDragging() && (seconds == 0 || scroller_.IsSlowerThan(parameters_.snapSpeedThreshold));
  // The offset of the last finished snap is remembered so that a resting view does not snap again
  // and again. ForceSnapCheck forgets it.
  if (!snapTarget_ && snapEnabled && isAtRest && snappedAt_ != scroller_.offset())
    snapTarget_ = nearest;
  if (!snapTarget_) return;

  const auto [row, column] = *snapTarget_;
  // Lines up the centres: a cell at 220 of size 100 in a viewport of 300 needs an offset of 220 +
  // 50 - 150 = 120.
  const Vector2 target = GetCellDistance(row, column) + itemSize_ / 2 - halfViewport;
  if (!scroller_.Approach(target, seconds, parameters_.snapFinishDistance, 0)) return;
  ClearSnapTarget();
  // Brings the target's item into view before the event below looks it up.
  UpdateView();
  snappedAt_ = scroller_.offset();
  onSnapFinished.Raise(this, GetShownItemAt(row, column));
}

}  // namespace kr::scroll_view
