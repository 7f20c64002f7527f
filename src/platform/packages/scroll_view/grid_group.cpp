/*
 * Keeps an ordered list and the items' own previous and next links in agreement. Insert and Remove
 * change the list first and then call Link for the gaps they touched.
 */
#include "platform/packages/scroll_view/grid_group.h"

namespace kr::scroll_view {

Ref<GridItem> GridGroup::GetByColumn(int column) const {
  return items_.Find([column](const Ref<GridItem>& item) { return item->column == column; });
}

Ref<GridItem> GridGroup::GetByRow(int row) const {
  return items_.Find([row](const Ref<GridItem>& item) { return item->row == row; });
}

void GridGroup::Replace(const Ref<GridItem>& current, const Ref<GridItem>& replacement) {
  // The index is used unchecked, so current must be in the group.
  Insert(items_.IndexOf(current), *replacement);
  Remove(current);
}

void GridGroup::Clear() {
  while (count() > 0) RemoveLast();
}

void GridGroup::Insert(int index, GridItem& item) {
  items_.Insert(index, &item);
  // A new item has a gap on either side, and both need linking.
  Link(index);
  Link(index + 1);
}

Ref<GridItem> GridGroup::Remove(const Ref<GridItem>& item) {
  const int index = items_.LastIndexOf(item);
  // Also covers the null that first and last give for an empty group.
  if (index < 0) return nullptr;
  items_.RemoveAt(index);
  item->previous = item->next = nullptr;
  Link(index);
  return item;
}

// At either end one neighbour is null, which clears the outer link.
void GridGroup::Link(int gap) {
  const Ref<GridItem> before = gap > 0 ? items_[gap - 1] : nullptr;
  const Ref<GridItem> after = gap < count() ? items_[gap] : nullptr;
  if (before) before->next = after;
  if (after) after->previous = before;
}

}  // namespace kr::scroll_view
