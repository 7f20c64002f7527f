/*
 * Stores the limb goals, hints and look-at weights that scripts set, bringing them into range on
 * the way in. Each limb setter finds its slot through Index, so a bad goal or hint throws before
 * anything is changed.
 */
#include "platform/engine/animation/ik_goals.h"

#include <string>

#include "base/exception.h"
#include "platform/engine/math/math.h"

namespace kr {

template <class Enum>
size_t IKGoals::Index(Enum value) {
  // A negative value turns into a huge size_t, so the one comparison rejects both ends: 3 passes,
  // while 4 and -1 throw.
  const auto index = static_cast<size_t>(value);
  if (index < kLimbs) return index;
  throw ArgumentOutOfRangeException("No limb has the goal " +
                                    std::to_string(static_cast<int>(value)) + ".");
}

void IKGoals::setPosition(AvatarIKGoal goal, const Vector3& position) {
  goals_[Index(goal)].position = position;
}

void IKGoals::setRotation(AvatarIKGoal goal, const Quaternion& rotation) {
  // Kept at unit length, so that it reads back as a pure rotation.
  goals_[Index(goal)].rotation = rotation.normalized();
}

void IKGoals::setPositionWeight(AvatarIKGoal goal, float weight) {
  goals_[Index(goal)].positionWeight = Math::Clamp01(weight);
}

void IKGoals::setRotationWeight(AvatarIKGoal goal, float weight) {
  goals_[Index(goal)].rotationWeight = Math::Clamp01(weight);
}

void IKGoals::setHintPosition(AvatarIKHint hint, const Vector3& position) {
  hints_[Index(hint)].position = position;
}

void IKGoals::setHintWeight(AvatarIKHint hint, float weight) {
  hints_[Index(hint)].positionWeight = Math::Clamp01(weight);
}

void IKGoals::setLookAtWeights(float weight, float body, float head, float eyes, float clamp) {
  // Each weight is clamped by itself and not scaled to a common sum: body 0.7 and head 1.5 become
  // 0.7 and 1.
  lookAt_.weight = Math::Clamp01(weight);
  lookAt_.bodyWeight = Math::Clamp01(body);
  lookAt_.headWeight = Math::Clamp01(head);
  lookAt_.eyesWeight = Math::Clamp01(eyes);
  lookAt_.clampWeight = Math::Clamp01(clamp);
}

}  // namespace kr
