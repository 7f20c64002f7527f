#pragma once

#include <array>

#include "platform/engine/animation/human_body.h"
#include "platform/engine/math/quaternion.h"

namespace kr {

/// Where scripts ask a humanoid's limbs and gaze to reach, and how strongly. Nothing here solves
/// a limb's joints for it, so the goals are kept for scripts to read back. Weights lie in 0..1.
class IKGoals {
 public:
  Vector3 position(AvatarIKGoal goal) const { return goals_[Index(goal)].position; }
  void setPosition(AvatarIKGoal goal, const Vector3& position);
  Quaternion rotation(AvatarIKGoal goal) const { return goals_[Index(goal)].rotation; }
  void setRotation(AvatarIKGoal goal, const Quaternion& rotation);
  float positionWeight(AvatarIKGoal goal) const { return goals_[Index(goal)].positionWeight; }
  void setPositionWeight(AvatarIKGoal goal, float weight);
  float rotationWeight(AvatarIKGoal goal) const { return goals_[Index(goal)].rotationWeight; }
  void setRotationWeight(AvatarIKGoal goal, float weight);

  Vector3 hintPosition(AvatarIKHint hint) const { return hints_[Index(hint)].position; }
  void setHintPosition(AvatarIKHint hint, const Vector3& position);
  float hintWeight(AvatarIKHint hint) const { return hints_[Index(hint)].positionWeight; }
  void setHintWeight(AvatarIKHint hint, float weight);

  /// How much the body, the head and the eyes turn to the look-at position, and how far the
  /// turn is held back from its limit (0 not at all, 1 entirely).
  struct LookAt {
    Vector3 position;
    float weight = 0;
    float bodyWeight = 0;
    float headWeight = 1;
    float eyesWeight = 0;
    float clampWeight = 0.5f;
  };

  const LookAt& lookAt() const { return lookAt_; }
  void setLookAtPosition(const Vector3& position) { lookAt_.position = position; }
  void setLookAtWeights(float weight, float body, float head, float eyes, float clamp);

 private:
  struct Goal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
  };

  /// One goal and one hint for each hand and foot.
  static constexpr size_t kLimbs = 4;

  /// Throws for a value that names no goal or hint.
  template <class Enum>
  static size_t Index(Enum value);

  std::array<Goal, kLimbs> goals_;
  std::array<Goal, kLimbs> hints_;
  LookAt lookAt_;
};

}  // namespace kr
