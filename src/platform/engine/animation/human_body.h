#pragma once

#include <string_view>

#include "base/type_decl.h"

// The parts of a humanoid rig that scripts can name.

namespace kr {

/// A bone of a humanoid. Its name is the role that an avatar's human bone gives it.
enum class HumanBodyBones {
  Hips,
  LeftUpperLeg,
  RightUpperLeg,
  LeftLowerLeg,
  RightLowerLeg,
  LeftFoot,
  RightFoot,
  LowerBack,
  Chest,
  Neck,
  Head,
  LeftShoulder,
  RightShoulder,
  LeftUpperArm,
  RightUpperArm,
  LeftLowerArm,
  RightLowerArm,
  LeftHand,
  RightHand,
  LeftToes,
  RightToes,
  LeftEye,
  RightEye,
  Jaw,
  UpperChest,
};

constexpr TypeDecl DeclareType(HumanBodyBones) {
  return DeclareEnum("Engine.HumanBodyBones", Module::Engine, 24);
}

/// The role of a bone as an avatar's description spells it, or empty for an unknown bone.
std::string_view RoleOf(HumanBodyBones bone);

/// The ends of the limbs that a pose can be asked to reach.
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

constexpr TypeDecl DeclareType(AvatarIKGoal) {
  return DeclareEnum("Engine.AvatarIKGoal", Module::Engine, 3);
}

/// The joints in the middle of the limbs, which bend towards a hint.
enum class AvatarIKHint { LeftKnee, RightKnee, LeftElbow, RightElbow };

constexpr TypeDecl DeclareType(AvatarIKHint) {
  return DeclareEnum("Engine.AvatarIKHint", Module::Engine, 3);
}

/// The part of the body that a matched target is for.
enum class AvatarTarget { Root, Body, LeftFoot, RightFoot, LeftHand, RightHand };

constexpr TypeDecl DeclareType(AvatarTarget) {
  return DeclareEnum("Engine.AvatarTarget", Module::Engine, 5);
}

}  // namespace kr
