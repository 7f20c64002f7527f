/*
 * Registers the four margins by name, applies them to rectangles and formats them as text.
 */
#include "platform/engine/math/rect_offset.h"

#include <fmt/core.h>

#include "base/members.h"

namespace kr {

void RectOffset::Reflect(MemberTable& members) {
  members.Field<&RectOffset::left>("left");
  members.Field<&RectOffset::right>("right");
  members.Field<&RectOffset::top>("top");
  members.Field<&RectOffset::bottom>("bottom");
}

// Margins of left 1, right 2, top 3, bottom 4 turn (10, 10, 20, 20) into (9, 7, 23, 27).
Rect RectOffset::Add(Rect rect) const {
  return {rect.x - left, rect.y - top, rect.width + horizontal(), rect.height + vertical()};
}

// Undoes `Add`. Margins larger than the rectangle leave a negative size, as nothing clamps it.
Rect RectOffset::Remove(Rect rect) const {
  return {rect.x + left, rect.y + top, rect.width - horizontal(), rect.height - vertical()};
}

String RectOffset::ToString() const {
  return fmt::format("(left {}, right {}, top {}, bottom {})", left, right, top, bottom);
}

}  // namespace kr
