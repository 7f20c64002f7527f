/*
 * Turns a humanoid bone into the role name that avatar descriptions use, by a table lookup.
 */
#include "platform/engine/animation/human_body.h"

#include <array>

namespace kr {

std::string_view RoleOf(HumanBodyBones bone) {
  // Indexed by the enum's value, so the order must match HumanBodyBones: Hips is 0, Chest 8,
  // UpperChest 24.
  static constexpr std::array<std::string_view, 25> kRoles = {
      "Hips",         "LeftUpperLeg",  "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg",
      "LeftFoot",     "RightFoot",     "LowerBack",     "Chest",        "Neck",
      "Head",         "LeftShoulder",  "RightShoulder", "LeftUpperArm", "RightUpperArm",
      "LeftLowerArm", "RightLowerArm", "LeftHand",      "RightHand",    "LeftToes",
      "RightToes",    "LeftEye",       "RightEye",      "Jaw",          "UpperChest"};
  const auto index = static_cast<size_t>(bone);
  return index < kRoles.size() ? kRoles[index] : std::string_view();
}

}  // namespace kr
