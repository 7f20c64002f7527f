#pragma once

#include "platform/engine/math/rect_offset.h"
#include "platform/packages/scroll_view/grid_group.h"
#include "platform/packages/scroll_view/looping_view.h"

namespace kr::scroll_view {

/// Which of a grid's two counts is fixed; the other follows from the number of items.
enum class GridFixedKind { Columns, Rows };

constexpr TypeDecl DeclareType(GridFixedKind) {
  return DeclareEnum("ScrollView.GridFixedKind", Module::Framework, 1);
}

struct RowColumn {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("ScrollView.RowColumn", Module::Framework);

  bool operator==(const RowColumn&) const = default;

  int row = 0;
  int column = 0;
};

/// Rows and columns of equal cells. Snapping brings a cell's centre to the viewport's.
class GridView : public LoopingView<GridView, GridItem, GridItemPool, GridItemConfig,
                                    Action<Ref<PointerEventData>>> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.GridView", Module::Framework);
  static void Reflect(MemberTable& members);

  /// Takes the item's index, its row and its column.
  using Provider = Func<Ref<GridView>, int, int, int, Ref<GridItem>>;

  /// Null settings leave the authored ones; null parameters are the defaults.
  void Initialize(int count, const Provider& provider, const Ref<GridSettings>& settings,
                  const Ref<GridParameters>& parameters);
  void SetItemCount(int count, bool resetPosition);
  void ShowPreview(int count);

  /// -1 for a cell without an item.
  int GetItemIndex(int row, int column) const;
  RowColumn GetRowColumn(int itemIndex) const;
  /// As a distance from the first corner, and as a position in the container.
  Vector2 GetCellDistance(int row, int column) const;
  Vector2 GetCellPosition(int row, int column) const;
  Ref<GridItem> GetShownItem(int itemIndex) const;
  Ref<GridItem> GetShownItemAt(int row, int column) const;

  void RefreshItem(int itemIndex);
  void RefreshItemAt(int row, int column);
  void RefreshAll();
  void RecycleAll();

  void MoveToItem(int itemIndex, float offsetX, float offsetY);
  void MoveToCell(int row, int column, float offsetX, float offsetY);

  void SetSnapTarget(int row, int column) { snapTarget_ = {row, column}; }
  void ClearSnapTarget() { snapTarget_.reset(); }
  void ForceSnapCheck() { snappedAt_.reset(); }
  void FinishSnap();
  RowColumn nearestSnapCell() const { return nearest_; }

  // Each of these lays a running view out again.
  void SetFixedCount(GridFixedKind kind, int count);
  int fixedCount() const { return fixedCount_; }
  Vector2 itemSize() const { return itemSize_; }
  void setItemSize(Vector2 size);
  Vector2 itemPadding() const { return itemPadding_; }
  void setItemPadding(Vector2 padding);
  Ref<RectOffset> padding() const { return padding_; }
  void setPadding(const Ref<RectOffset>& padding);
  Vector2 itemSizeWithPadding() const { return Vector2::Max(itemSize_ + itemPadding_, {1, 1}); }

  /// All of the steps below, in order.
  void UpdateLayout();
  void UpdateEndPadding();
  /// A cell without a size takes the first template's.
  void UpdateItemSize();
  void UpdateCounts();
  void UpdateContentSize() const;
  void ClampPosition() const { scroller_.setOffset(scroller_.Clamp(scroller_.offset())); }
  void UpdateView();

  void Update() override;

  /// Read when the view is initialised.
  GridCorner arrangement = GridCorner::TopLeft;
  bool snapEnabled = false;
  Action<Ref<GridView>, Ref<GridItem>> onSnapFinished;
  Action<Ref<GridView>> onNearestChanged;

 protected:
  void DropReferences() override;

 private:
  void Apply(const GridSettings& settings);
  /// The cell under a point, or the nearest one.
  RowColumn CellAt(Vector2 distance) const;
  bool FillRow(int row, int firstColumn, int lastColumn);
  Ref<GridItem> Make(int row, int column);
  void UpdateSnap(float seconds);

  Provider provider_;
  GridParameters parameters_;
  GridFixedKind fixedKind_ = GridFixedKind::Columns;
  int fixedCount_ = 1;
  Vector2 itemSize_;
  Vector2 itemPadding_;
  Ref<RectOffset> padding_ = New<RectOffset>();

  Vector2 startPadding_;
  Vector2 endPadding_;
  RowColumn counts_;
  std::map<int, Ref<GridGroup>> rows_;
  std::optional<RowColumn> snapTarget_;
  std::optional<Vector2> snappedAt_;
  RowColumn nearest_ = {-1, -1};
};

}  // namespace kr::scroll_view
