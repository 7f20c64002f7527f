#pragma once

#include "base/array.h"
#include "base/out.h"

namespace kr::scroll_view {

/// The sizes of a run of up to a hundred items, and where each starts within the run.
class ItemSizeGroup : public Extends<ItemSizeGroup> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.ItemSizeGroup", Module::Framework);
  static constexpr int kCapacity = 100;

  ItemSizeGroup(int index, float defaultSize);

  /// Gives every item the default size.
  void Initialize();
  /// Counted from the start of the whole line.
  float GetStartPosition(int index) const { return startPosition + itemStarts[index]; }
  /// Returns by how much the item grew.
  float SetItemSize(int index, float size);
  void SetItemCount(int count);
  void RecalculateSize();
  /// Of a position within the run; -1 outside it.
  int GetIndexAt(float position) const;
  void UpdateStartPositions();
  /// Forgets the sizes of the items beyond the count.
  void ClearOldData();

  /// Whether the start positions lag behind the sizes.
  bool isDirty() const { return dirty_; }

  Array<float> itemSizes;
  Array<float> itemStarts;
  int itemCount = 0;
  float size = 0;
  float startPosition = 0;
  float endPosition = 0;
  int groupIndex;

 private:
  float defaultSize_;
  bool dirty_ = true;
};

/// Where each item of a long line lies. Items count as having the default size until measured.
class ItemPositions : public Extends<ItemPositions> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.ItemPositions", Module::Framework);

  explicit ItemPositions(float defaultSize) : defaultItemSize(defaultSize) {}

  /// The count, unless it is negative or more than a view can hold.
  static int CheckItemCount(int count);

  int count() const { return count_; }
  void SetItemCount(int count);
  void SetItemSize(int index, float size);
  /// `count()` itself gives the end of the line.
  float GetItemPosition(int index);
  /// False for a position outside the line; the nearest item is given all the same.
  bool FindItemAt(float position, int& index, float& itemPosition);
  /// Brings the groups' positions and `totalSize` up to date.
  void Update(bool all);

  float totalSize = 0;
  float defaultItemSize;

 private:
  std::vector<Ref<ItemSizeGroup>> groups_;
  int count_ = 0;
  size_t firstStaleGroup_ = 0;
};

}  // namespace kr::scroll_view
