#pragma once

#include "platform/engine/math/quaternion.h"
#include "platform/engine/scene/engine_object.h"

namespace kr {

// The description of a humanoid rig. The engine keeps it for scripts and retargets nothing.

struct HumanLimit {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.HumanLimit", Module::Engine);
  static void Reflect(MemberTable& members);

  Vector3 min;
  Vector3 max;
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
};

class Avatar : public Extends<Avatar, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Avatar", Module::Engine);
  static void Reflect(MemberTable& members);

  bool isHuman() const { return description.humanBones && description.humanBones.length() > 0; }

  HumanDescription description;
};

}  // namespace kr
