/*
 * Converts between cell positions and points in local and world space for four cell layouts. A
 * cell position goes through LayoutToLocal, which applies the layout in cell axes, and then
 * through Swizzle, which reorders the axes; the way back undoes the two in reverse order. The
 * object's transform is applied outside both for world space. Centres and bounds take the same
 * path, so the two directions have to change together for a layout.
 */
#include "platform/engine/rendering/components/grid.h"

#include <cmath>

#include "base/arithmetic.h"
#include "base/exception.h"
#include "base/members.h"
#include "platform/engine/scene/transform.h"

namespace kr {

namespace {

/// Hexagon rows overlap by a quarter of their height.
constexpr float kHexagonRowStep = 0.75f;

/// Where a cell starts, in cells.
Vector3 Corner(Vector3Int cell) {
  return {static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)};
}

// A step of 0 puts all cells at one place along that axis, so a position there maps back to 0
// instead of infinity or NaN.
float Over(float value, float step) {
  return step == 0 ? 0 : value / step;
}

/// Odd rows of hexagons are moved half a cell along x.
float RowShift(float row) {
  // Flooring gives one shift to a whole row, and the sign is dropped because fmod keeps it: row -1
  // would give -1 and miss the test. Row 1.75 gives 0.5, and row -1.5 floors to -2 and gives 0.
  return std::fmod(std::abs(std::floor(row)), 2.f) == 1 ? 0.5f : 0;
}

Vector3Int Floor(Vector3 cell) {
  return {ToInt(std::floor(cell.x)), ToInt(std::floor(cell.y)), ToInt(std::floor(cell.z))};
}

}  // namespace

Vector3 GridLayout::Swizzle(GridCellSwizzle swizzle, Vector3 p) {
  switch (swizzle) {
    case GridCellSwizzle::XZY:
      return {p.x, p.z, p.y};
    case GridCellSwizzle::YXZ:
      return {p.y, p.x, p.z};
    case GridCellSwizzle::YZX:
      return {p.y, p.z, p.x};
    case GridCellSwizzle::ZXY:
      return {p.z, p.x, p.y};
    case GridCellSwizzle::ZYX:
      return {p.z, p.y, p.x};
    default:
      return p;
  }
}

// Swapping two axes undoes itself, so only the two rotations need another order. YZX turns (1, 2,
// 3) into (2, 3, 1), and ZXY turns that back.
Vector3 GridLayout::InverseSwizzle(GridCellSwizzle swizzle, Vector3 p) {
  switch (swizzle) {
    case GridCellSwizzle::YZX:
      return Swizzle(GridCellSwizzle::ZXY, p);
    case GridCellSwizzle::ZXY:
      return Swizzle(GridCellSwizzle::YZX, p);
    default:
      return Swizzle(swizzle, p);
  }
}

Vector3 GridLayout::LayoutToLocal(Vector3 c) const {
  const Vector3 step = pitch();
  switch (cellLayout()) {
    case GridCellLayout::Hexagon:
      return {(c.x + RowShift(c.y)) * step.x, c.y * step.y * kHexagonRowStep, c.z * step.z};
    case GridCellLayout::Isometric:
      // Each cell axis moves half a step along both local axes. With a step of (2, 1), cell (3, 1)
      // lands at (2, 2).
      return {(c.x - c.y) * step.x / 2, (c.x + c.y) * step.y / 2, c.z * step.z};
    case GridCellLayout::IsometricZAsY:
      return {(c.x - c.y) * step.x / 2, (c.x + c.y) * step.y / 2 + c.z * step.z, 0};
    default:
      return Vector3::Scale(c, step);
  }
}

Vector3 GridLayout::LocalToLayout(Vector3 p) const {
  const Vector3 step = pitch();
  switch (cellLayout()) {
    case GridCellLayout::Hexagon: {
      // The row comes first, since x can only be freed of its shift once the row is known.
      const float row = Over(p.y, step.y * kHexagonRowStep);
      return {Over(p.x, step.x) - RowShift(row), row, Over(p.z, step.z)};
    }
    case GridCellLayout::Isometric: {
      // Here a is cell x minus cell y, and b is their sum. The point (2, 2) with a step of (2, 1)
      // gives a = 2 and b = 4, hence cell (3, 1) again.
      const float a = Over(p.x, step.x / 2), b = Over(p.y, step.y / 2);
      return {(a + b) / 2, (b - a) / 2, Over(p.z, step.z)};
    }
    case GridCellLayout::IsometricZAsY: {
      // Without a depth, a point says nothing of its cell's z: it is taken as 0.
      const float a = Over(p.x, step.x / 2), b = Over(p.y, step.y / 2);
      return {(a + b) / 2, (b - a) / 2, 0};
    }
    default:
      return {Over(p.x, step.x), Over(p.y, step.y), Over(p.z, step.z)};
  }
}

Vector3 GridLayout::CellToLocalInterpolated(Vector3 cell) const {
  return Swizzle(cellSwizzle(), LayoutToLocal(cell));
}

Vector3 GridLayout::LocalToCellInterpolated(Vector3 point) const {
  return LocalToLayout(InverseSwizzle(cellSwizzle(), point));
}

Vector3 GridLayout::CellToLocal(Vector3Int cell) const {
  return CellToLocalInterpolated(Corner(cell));
}

Vector3Int GridLayout::LocalToCell(Vector3 point) const {
  const Vector3 cell = LocalToCellInterpolated(point);
  // Rounding down, not towards zero, keeps negative positions in the right cell: -0.2 lies in cell
  // -1.
  if (cellLayout() != GridCellLayout::Hexagon) return Floor(cell);
  // Hexagons have their centres at whole positions; the row decides the shift, so try the rows
  // around the point.
  Vector3Int nearest = {ToInt(std::round(cell.x)), ToInt(std::round(cell.y)),
                        ToInt(std::floor(cell.z))};
  float best = INFINITY;
  for (int row = ToInt(std::floor(cell.y)) - 1; row <= ToInt(std::floor(cell.y)) + 2; ++row) {
    const float shift = RowShift(static_cast<float>(row));
    // Adding the shift of the point's own row undoes what LocalToLayout took off; the candidate
    // row's shift then takes its place.
    const Vector3Int candidate = {ToInt(std::round(cell.x + RowShift(cell.y) - shift)), row,
                                  nearest.z};
    // Measured in local space, because a cell's x and y steps can differ in length there.
    const float distance = Vector3::Distance(CellToLocal(candidate), point);
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

Vector3 GridLayout::CellToWorld(Vector3Int cell) const {
  return transform()->TransformPoint(CellToLocal(cell));
}

Vector3Int GridLayout::WorldToCell(Vector3 point) const {
  return LocalToCell(transform()->InverseTransformPoint(point));
}

Vector3 GridLayout::LocalToWorld(Vector3 point) const {
  return transform()->TransformPoint(point);
}

Vector3 GridLayout::WorldToLocal(Vector3 point) const {
  return transform()->InverseTransformPoint(point);
}

Bounds GridLayout::GetBoundsLocal(Vector3 origin, Vector3 size) const {
  Bounds bounds = {CellToLocalInterpolated(origin)};
  // Each bit of the number adds the size along one axis, so 5 is the corner moved along x and z.
  // All corners count because diamonds are turned: one cell with a step of (2, 1) reaches from -1
  // to 1 in x, while its first and last corners both lie at x = 0.
  for (int corner = 1; corner < 8; ++corner) {
    const Vector3 along = {corner & 1 ? size.x : 0, corner & 2 ? size.y : 0,
                           corner & 4 ? size.z : 0};
    bounds.Encapsulate(CellToLocalInterpolated(origin + along));
  }
  return bounds;
}

// A size of 1 with a gap of 0.25 fills 0.8 of the step. A step of 0 counts as filled, which avoids
// dividing by it.
Vector3 GridLayout::filled() const {
  const Vector3 step = pitch();
  const Vector3 size = cellSize();
  return {step.x == 0 ? 1 : size.x / step.x, step.y == 0 ? 1 : size.y / step.y,
          step.z == 0 ? 1 : size.z / step.z};
}

Bounds GridLayout::GetBoundsLocal(Vector3Int cell) const {
  // Outside hexagons the x and y terms cancel out to the cell's corner, while z has no centre
  // offset, so the box reaches half its depth to either side of the whole z.
  const Vector3 corner = Corner(cell) + GetLayoutCellCenter() - filled() / 2;
  return GetBoundsLocal(corner, filled());
}

Vector3 GridLayout::GetLayoutCellCenter() const {
  if (cellLayout() == GridCellLayout::Hexagon) return {};
  const Vector3 half = filled() / 2;
  return {half.x, half.y, 0};
}

void Grid::Reflect(MemberTable& members) {
  members.Field<&Grid::cellSize_>("cellSize");
  members.Field<&Grid::cellGap_>("cellGap");
  members.Field<&Grid::cellLayout_>("cellLayout");
  members.Field<&Grid::cellSwizzle_>("cellSwizzle");
}

void Grid::setCellLayout(GridCellLayout layout) {
  // As an unsigned number a negative value becomes a huge one, so a single comparison refuses both
  // ends. It relies on this being the last enumerator.
  if (static_cast<unsigned>(layout) > static_cast<unsigned>(GridCellLayout::IsometricZAsY))
    throw ArgumentException("That is no layout of cells.");
  cellLayout_ = layout;
}

void Grid::setCellSwizzle(GridCellSwizzle swizzle) {
  if (static_cast<unsigned>(swizzle) > static_cast<unsigned>(GridCellSwizzle::ZYX))
    throw ArgumentException("That is no order of axes.");
  cellSwizzle_ = swizzle;
}

Vector3 Grid::GetCellCenterLocal(Vector3Int cell) const {
  return CellToLocalInterpolated(Corner(cell) + GetLayoutCellCenter());
}

Vector3 Grid::GetCellCenterWorld(Vector3Int cell) const {
  return LocalToWorld(GetCellCenterLocal(cell));
}

}  // namespace kr
