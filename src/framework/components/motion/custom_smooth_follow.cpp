/*
 * Places the follower anew after each frame's updates, from the target's position and the
 * follower's own yaw, and then turns it to the target.
 */
#include "framework/components/motion/custom_smooth_follow.h"

#include "base/members.h"
#include "platform/engine/math/math.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/time.h"

namespace kr {

void CustomSmoothFollow::Reflect(MemberTable& members) {
  members.Field<&CustomSmoothFollow::target>("target");
  members.Field<&CustomSmoothFollow::distance>("distance");
  members.Field<&CustomSmoothFollow::height>("height");
  members.Field<&CustomSmoothFollow::heightDamping>("heightDamping");
  members.Field<&CustomSmoothFollow::rotationDamping>("rotationDamping");
}

void CustomSmoothFollow::LateUpdate() {
  if (!target) return;
  const Ref<Transform> follower = transform();
  const Vector3 goal = target->position();

  // Only the yaw is used. The downward pitch that LookAt leaves behind would otherwise tilt the
  // offset.
  const Quaternion heading = Quaternion::Euler(0, follower->eulerAngles().y, 0);
  // With yaw 0, distance 12, height 25 and the target at the origin, this leads to (0, 25, -12).
  Vector3 position = goal - heading * Vector3::forward() * distance;
  position.y = goal.y + height;
  if (heightDamping > 0) {
    // At a damping of 1 and a frame of 0.02 s, the height covers 2% of the remaining way.
    position.y = Math::Lerp(follower->position().y, position.y, heightDamping * Time::deltaTime());
  }

  follower->setPosition(position);
  follower->LookAt(goal);
}

}  // namespace kr
