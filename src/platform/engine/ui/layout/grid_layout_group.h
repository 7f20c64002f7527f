#pragma once

#include "platform/engine/ui/layout/layout_group.h"

namespace kr {

/// Puts its children into equal cells, row by row from the top left.
class GridLayoutGroup : public Extends<GridLayoutGroup, LayoutGroup> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.GridLayoutGroup", Module::EngineUI);
  static void Reflect(MemberTable& members);

  /// What decides the number of columns.
  enum class Constraint { Width, ColumnCount, RowCount };
  friend constexpr TypeDecl DeclareType(Constraint) {
    return DeclareEnum("Engine.UI.GridLayoutGroup+Constraint", Module::EngineUI);
  }

  /// The cell that the first child takes.
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  friend constexpr TypeDecl DeclareType(Corner) {
    return DeclareEnum("Engine.UI.GridLayoutGroup+Corner", Module::EngineUI, 3);
  }
  /// Whether the children fill a row before the next, or a column.
  enum class Axis { Horizontal, Vertical };
  friend constexpr TypeDecl DeclareType(Axis) {
    return DeclareEnum("Engine.UI.GridLayoutGroup+Axis", Module::EngineUI, 1);
  }

  Corner startCorner() const { return startCorner_; }
  void setStartCorner(Corner corner) { SetLayoutField(startCorner_, corner); }
  Axis startAxis() const { return startAxis_; }
  void setStartAxis(Axis axis) { SetLayoutField(startAxis_, axis); }

  Vector2 cellSize() const { return cellSize_; }
  void setCellSize(Vector2 size) { SetLayoutField(cellSize_, size); }
  Vector2 spacing() const { return spacing_; }
  void setSpacing(Vector2 spacing) { SetLayoutField(spacing_, spacing); }
  Constraint constraint() const { return constraint_; }
  void setConstraint(Constraint constraint) { SetLayoutField(constraint_, constraint); }
  int constraintCount() const { return constraintCount_; }
  void setConstraintCount(int count) { SetLayoutField(constraintCount_, count); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { Arrange(0); }
  void SetLayoutVertical() override;

 private:
  /// At least one, and no more than there are children.
  int Columns();
  /// How many rows that many columns need, or the other way round.
  int LinesAcross(int lines) const;
  float Extent(int axis, int cells) const;
  void Arrange(int axis);

  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  Constraint constraint_ = Constraint::Width;
  int constraintCount_ = 2;
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
};

}  // namespace kr
