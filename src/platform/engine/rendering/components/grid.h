#pragma once

#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

/// Divides its object's space into cells.
class GridLayout : public Extends<GridLayout, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("Engine.GridLayout", Module::Engine);

  /// A cell's lowest corner.
  virtual Vector3 CellToLocal(Vector3Int cell) const = 0;
  virtual Vector3Int LocalToCell(Vector3 point) const = 0;
  Vector3 CellToWorld(Vector3Int cell) const;
  Vector3Int WorldToCell(Vector3 point) const;
};

/// Boxes of one size, with gaps between them.
class Grid : public Extends<Grid, GridLayout> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Grid", Module::Engine);
  static void Reflect(MemberTable& members);

  Vector3 CellToLocal(Vector3Int cell) const override;
  Vector3Int LocalToCell(Vector3 point) const override;

  Vector3 cellSize = Vector3::one();
  Vector3 cellGap;
};

}  // namespace kr
