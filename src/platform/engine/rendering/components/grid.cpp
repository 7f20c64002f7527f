#include "platform/engine/rendering/components/grid.h"

#include <cmath>

#include "base/arithmetic.h"
#include "base/members.h"
#include "platform/engine/scene/transform.h"

namespace kr {

Vector3 GridLayout::CellToWorld(Vector3Int cell) const {
  return transform()->TransformPoint(CellToLocal(cell));
}

Vector3Int GridLayout::WorldToCell(Vector3 point) const {
  return LocalToCell(transform()->InverseTransformPoint(point));
}

void Grid::Reflect(MemberTable& members) {
  members.Field<&Grid::cellSize>("cellSize");
  members.Field<&Grid::cellGap>("cellGap");
}

Vector3 Grid::CellToLocal(Vector3Int cell) const {
  return Vector3::Scale(Vector3(cell.x, cell.y, cell.z), cellSize + cellGap);
}

Vector3Int Grid::LocalToCell(Vector3 point) const {
  const Vector3 pitch = cellSize + cellGap;
  const auto along = [&](int axis) {
    return pitch[axis] == 0 ? 0 : ToInt(std::floor(point[axis] / pitch[axis]));
  };
  return {along(0), along(1), along(2)};
}

}  // namespace kr
