/*
 * Registers the lists of the engine's colour, matrix, rectangle and vector values, each with the
 * three delegate types of its element.
 */
#include "bindings/library/list_family.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/rect.h"

namespace kr {

void AddMathListRows(Rows& rows) {
  AddList<Color>(rows);
  AddList<Color32>(rows);
  AddList<Matrix4x4>(rows);
  AddList<Rect>(rows);
  AddList<Vector2>(rows);
  AddList<Vector3>(rows);
  AddList<Vector4>(rows);
}

}  // namespace kr
