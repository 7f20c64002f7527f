/*
 * Places children in cells of one size, ignoring the sizes they ask for. Columns settles the
 * column count, LinesAcross derives the rows from it, and Arrange positions the children along one
 * axis at a time. Under the Width constraint the column count comes from the actual inner width,
 * so the width must be set before the vertical steps run.
 */
#include "platform/engine/ui/layout/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "base/members.h"

namespace kr {

void GridLayoutGroup::Reflect(MemberTable& members) {
  members.Field<&GridLayoutGroup::cellSize_>("cellSize");
  members.Field<&GridLayoutGroup::spacing_>("spacing");
  members.Field<&GridLayoutGroup::constraint_>("constraint");
  members.Field<&GridLayoutGroup::constraintCount_>("constraintCount");
  members.Field<&GridLayoutGroup::startCorner_>("startCorner");
  members.Field<&GridLayoutGroup::startAxis_>("startAxis");
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  Super::CalculateLayoutInputHorizontal();
  if (constraint_ == Constraint::Width) {
    // The width is not known yet, so a roughly square grid is preferred: 10 children ask for 4
    // columns, and at least for one.
    const int square = Math::CeilToInt(std::sqrt(static_cast<float>(children().size())));
    Request(0, {Extent(0, 1), Extent(0, square), -1});
  } else {
    const float width = Extent(0, Columns());
    Request(0, {width, width, -1});
  }
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const float height = Extent(1, LinesAcross(Columns()));
  Request(1, {height, height, -1});
}

void GridLayoutGroup::SetLayoutVertical() {
  Arrange(1);
  FinishLayout();
}

int GridLayoutGroup::Columns() {
  int columns = constraintCount_;
  if (constraint_ == Constraint::RowCount) {
    // Columns follow from the rows: 10 children in 3 rows need 4. The lower bound of 1 prevents a
    // division by zero.
    columns = LinesAcross(std::max(constraintCount_, 1));
  } else if (constraint_ == Constraint::Width) {
    constexpr float kTolerance = 0.001f;
    // One spacing is added because the last cell has none after it: a width of 320 with cells of
    // 100 and spacing of 10 gives 330 / 110 = 3. The tolerance keeps rounding from making that 2.
    columns =
        Math::FloorToInt((InnerSize(0) + spacing_.x + kTolerance) / (cellSize_.x + spacing_.x));
  }
  // The lower bound is applied last, so that without children the result is 1 and can still be
  // divided by.
  return std::max(std::min(columns, static_cast<int>(children().size())), 1);
}

int GridLayoutGroup::LinesAcross(int lines) const {
  // Rounds up: 10 children over 4 columns give 13 / 4 = 3 rows.
  return static_cast<int>((children().size() + lines - 1) / lines);
}

float GridLayoutGroup::Extent(int axis, int cells) const {
  // Three cells of 100 with spacing of 10 take 320. Zero is handled apart, as the formula would
  // give minus one spacing.
  return cells == 0 ? 0 : cells * (cellSize_[axis] + spacing_[axis]) - spacing_[axis];
}

void GridLayoutGroup::Arrange(int axis) {
  const int columns = Columns();
  const int rows = LinesAcross(columns);
  const int cells = axis == 0 ? columns : rows;
  const float start = StartOf(axis, Extent(axis, cells));
  // Places along the axis count from the left or the top; the corner may turn them round.
  const bool reversed =
      axis == 0 ? startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight
                : startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
  for (int index = 0; const Ref<RectTransform>& child : children()) {
    // With 3 columns and 2 rows, the child at index 3 goes to column 0, row 1 when filling rows,
    // and to column 1, row 1 when filling columns.
    const int column = startAxis_ == Axis::Horizontal ? index % columns : index / rows;
    const int row = startAxis_ == Axis::Horizontal ? index / columns : index % rows;
    const int place = axis == 0 ? column : row;
    const int cell = reversed ? cells - 1 - place : place;
    child->PlaceOnAxis(axis, start + cell * (cellSize_[axis] + spacing_[axis]), cellSize_[axis]);
    ++index;
  }
}

}  // namespace kr
