/*
 * Writes a segment's two handles as text, a before b.
 */
#include "platform/packages/tweening/paths/control_point.h"

#include <fmt/core.h>

namespace kr::tweening {

String ControlPoint::ToString() const {
  return fmt::format("[({}, {}, {}) | ({}, {}, {})]", a.x, a.y, a.z, b.x, b.y, b.z);
}

}  // namespace kr::tweening
