#pragma once

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

/// How cells lie next to each other: in rows and columns; in rows of hexagons, each second one
/// moved by half a cell; or as diamonds, with cell z stacked along local z or along local y.
enum class GridCellLayout { Rectangle, Hexagon, Isometric, IsometricZAsY };
constexpr TypeDecl DeclareType(GridCellLayout) {
  return DeclareEnum("Engine.GridLayout+CellLayout", Module::Engine, 3);
}

/// Which local axes the cell axes run along: `XZY` lays cell y along local z.
enum class GridCellSwizzle { XYZ, XZY, YXZ, YZX, ZXY, ZYX };
constexpr TypeDecl DeclareType(GridCellSwizzle) {
  return DeclareEnum("Engine.GridLayout+CellSwizzle", Module::Engine, 7);
}

/// Divides its object's space into cells. Cell positions with fractions lie inside cells; whole
/// ones are their lowest corners, or, for hexagons, their centres.
class GridLayout : public Extends<GridLayout, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("Engine.GridLayout", Module::Engine);

  virtual Vector3 cellSize() const = 0;
  virtual Vector3 cellGap() const = 0;
  virtual GridCellLayout cellLayout() const = 0;
  virtual GridCellSwizzle cellSwizzle() const = 0;

  Vector3 CellToLocal(Vector3Int cell) const;
  /// The cell that holds the point; for hexagons, the one with the nearest centre.
  Vector3Int LocalToCell(Vector3 point) const;
  Vector3 CellToLocalInterpolated(Vector3 cell) const;
  Vector3 LocalToCellInterpolated(Vector3 point) const;
  Vector3 CellToWorld(Vector3Int cell) const;
  Vector3Int WorldToCell(Vector3 point) const;
  Vector3 LocalToWorld(Vector3 point) const;
  Vector3 WorldToLocal(Vector3 point) const;
  /// Around one cell, without its gaps.
  Bounds GetBoundsLocal(Vector3Int cell) const;
  /// Around an area given in cells.
  Bounds GetBoundsLocal(Vector3 origin, Vector3 size) const;
  /// Where in a cell its centre lies, in cells from its whole position; half of what the cell
  /// fills of the step to the next, which holds the gap too.
  Vector3 GetLayoutCellCenter() const;

  static Vector3 Swizzle(GridCellSwizzle swizzle, Vector3 position);
  static Vector3 InverseSwizzle(GridCellSwizzle swizzle, Vector3 position);

 private:
  Vector3 pitch() const { return cellSize() + cellGap(); }
  /// The share of each step between cells that a cell fills; the rest is gap.
  Vector3 filled() const;
  /// In cell axes, before the swizzle.
  Vector3 LayoutToLocal(Vector3 cell) const;
  Vector3 LocalToLayout(Vector3 point) const;
};

/// Boxes of one size, with gaps between them.
class Grid : public Extends<Grid, GridLayout> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Grid", Module::Engine);
  static void Reflect(MemberTable& members);

  Vector3 cellSize() const override { return cellSize_; }
  void setCellSize(Vector3 size) { cellSize_ = size; }
  Vector3 cellGap() const override { return cellGap_; }
  void setCellGap(Vector3 gap) { cellGap_ = gap; }
  GridCellLayout cellLayout() const override { return cellLayout_; }
  void setCellLayout(GridCellLayout layout);
  GridCellSwizzle cellSwizzle() const override { return cellSwizzle_; }
  void setCellSwizzle(GridCellSwizzle swizzle);

  Vector3 GetCellCenterLocal(Vector3Int cell) const;
  Vector3 GetCellCenterWorld(Vector3Int cell) const;

 private:
  Vector3 cellSize_ = Vector3::one();
  Vector3 cellGap_;
  GridCellLayout cellLayout_ = GridCellLayout::Rectangle;
  GridCellSwizzle cellSwizzle_ = GridCellSwizzle::XYZ;
};

}  // namespace kr
