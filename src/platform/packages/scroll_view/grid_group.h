#pragma once

#include "platform/packages/scroll_view/view_items.h"

namespace kr::scroll_view {

/// The shown items of one row or column of a grid, in order and linked to their neighbours.
class GridGroup : public Extends<GridGroup> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.GridGroup", Module::Framework);

  Ref<GridItem> GetByColumn(int column) const;
  Ref<GridItem> GetByRow(int row) const;
  void Replace(const Ref<GridItem>& current, const Ref<GridItem>& replacement);
  void AddFirst(GridItem& item) { Insert(0, item); }
  void AddLast(GridItem& item) { Insert(count(), item); }
  /// Null when it is empty.
  Ref<GridItem> RemoveFirst() { return Remove(first()); }
  Ref<GridItem> RemoveLast() { return Remove(last()); }
  void Clear();

  int count() const { return items_.count(); }
  Ref<GridItem> first() const { return count() > 0 ? items_[0] : nullptr; }
  Ref<GridItem> last() const { return count() > 0 ? items_[count() - 1] : nullptr; }
  Array<Ref<GridItem>> items() const { return items_.ToArray(); }

  void Insert(int index, GridItem& item);
  Ref<GridItem> Remove(const Ref<GridItem>& item);

  int groupIndex = -1;

 private:
  /// Links the items on either side of that gap.
  void Link(int gap);

  List<Ref<GridItem>> items_;
};

}  // namespace kr::scroll_view
