/*
 * Turns the object a little in every Update, in the space that Start has chosen.
 */
#include "framework/components/motion/rotate.h"

#include "base/members.h"
#include "platform/engine/services/time.h"

namespace kr {

void Rotate::Reflect(MemberTable& members) {
  members.Field<&Rotate::axis>("axis");
  members.Field<&Rotate::rate>("rate");
  members.Field<&Rotate::useWorldSpace>("useWorldSpace");
}

void Rotate::Update() {
  // Scaling by the frame time makes the speed independent of the frame rate: an axis of (0, 90, 0)
  // at rate 2 turns 180 degrees a second.
  transform()->Rotate(axis * Time::deltaTime() * rate, space_);
}

}  // namespace kr
