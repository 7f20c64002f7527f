/*
 * Draws a new angle for each chosen axis between its own two bounds every time the component is
 * enabled, and applies all three angles in one step.
 */
#include "framework/components/motion/random_rotate.h"

#include "base/members.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/random.h"

namespace kr {

void RandomRotate::Reflect(MemberTable& members) {
  members.Field<&RandomRotate::xAxis>("xAxis");
  members.Field<&RandomRotate::yAxis>("yAxis");
  members.Field<&RandomRotate::zAxis>("zAxis");
  members.Field<&RandomRotate::minXAxis>("minXAxis");
  members.Field<&RandomRotate::maxXAxis>("maxXAxis");
  members.Field<&RandomRotate::minYAxis>("minYAxis");
  members.Field<&RandomRotate::maxYAxis>("maxYAxis");
  members.Field<&RandomRotate::minZAxis>("minZAxis");
  members.Field<&RandomRotate::maxZAxis>("maxZAxis");
}

void RandomRotate::OnEnable() {
  // Starts from the present angles, so that an axis that is not chosen is written back as it was
  // read. With only `yAxis` set, x and z stay.
  Vector3 angles = transform()->eulerAngles();
  if (xAxis) angles.x = Random::Range(minXAxis, maxXAxis);
  if (yAxis) angles.y = Random::Range(minYAxis, maxYAxis);
  if (zAxis) angles.z = Random::Range(minZAxis, maxZAxis);
  transform()->setEulerAngles(angles);
}

}  // namespace kr
