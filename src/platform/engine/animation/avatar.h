#pragma once

#include "platform/engine/math/quaternion.h"
#include "platform/engine/scene/engine_object.h"

namespace kr {

// The description of a humanoid rig. The engine keeps it for scripts and retargets nothing.

struct HumanLimit {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.HumanLimit", Module::Engine);
  static void Reflect(MemberTable& members);

  bool useDefaultValues() const { return defaultValuesFlag != 0; }
  void setUseDefaultValues(bool use) { defaultValuesFlag = use; }

  Vector3 min;
  Vector3 max;
  /// The rest pose's angles about the bone's axes, in degrees.
  Vector3 center;
  float axisLength = 0;
  /// Not 0 where the rig's own limits stand in for these.
  int defaultValuesFlag = 1;
};

struct HumanBone {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.HumanBone", Module::Engine);
  static void Reflect(MemberTable& members);

  String boneName;
  String role;
  HumanLimit limit;
};

struct SkeletonBone {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.SkeletonBone", Module::Engine);
  static void Reflect(MemberTable& members);

  String name;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::one();
};

struct HumanDescription {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.HumanDescription", Module::Engine);
  static void Reflect(MemberTable& members);

  Array<HumanBone> humanBones;
  Array<SkeletonBone> skeletonBones;
  /// How the twist of a limb is shared between its bones, from 0 to 1.
  float upperArmTwist = 0.5f;
  float lowerArmTwist = 0.5f;
  float upperLegTwist = 0.5f;
  float lowerLegTwist = 0.5f;
  /// How far a limb may stretch to reach a goal, as a share of its length.
  float armStretch = 0.05f;
  float legStretch = 0.05f;
  float feetSpacing = 0;
  /// Whether the rig's bones may move as well as turn.
  bool hasTranslationDoF = false;
};

class Avatar : public Extends<Avatar, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Avatar", Module::Engine);
  static void Reflect(MemberTable& members);

  bool isHuman() const { return description.humanBones && description.humanBones.length() > 0; }
  /// Each human bone names a bone of the skeleton.
  bool isValid() const;

  HumanDescription description;
};

}  // namespace kr
