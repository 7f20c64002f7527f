#pragma once

#include "platform/packages/skeletal/animation/animation.h"
#include "platform/packages/skeletal/data/event_data.h"
#include "platform/packages/skeletal/data/ik_constraint_data.h"
#include "platform/packages/skeletal/data/path_constraint_data.h"
#include "platform/packages/skeletal/data/skin.h"
#include "platform/packages/skeletal/data/transform_constraint_data.h"

namespace kr::skeletal {

/// Everything that a skeleton file holds; any number of skeletons share it. A lookup gives null,
/// or -1, for a name that nothing has.
class SkeletonData : public Extends<SkeletonData> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.SkeletonData", Module::Game);

  Ref<BoneData> FindBone(const String& wanted) const { return FindNamed(bones, wanted); }
  int IndexOfBone(const String& wanted) const { return IndexOfNamed(bones, wanted); }
  Ref<SlotData> FindSlot(const String& wanted) const { return FindNamed(slots, wanted); }
  int IndexOfSlot(const String& wanted) const { return IndexOfNamed(slots, wanted); }
  Ref<Skin> FindSkin(const String& wanted) const { return FindNamed(skins, wanted); }
  Ref<EventData> FindEvent(const String& wanted) const { return FindNamed(events, wanted); }
  Ref<Animation> FindAnimation(const String& wanted) const { return FindNamed(animations, wanted); }
  Ref<IkConstraintData> FindIkConstraint(const String& wanted) const {
    return FindNamed(ikConstraints, wanted);
  }
  Ref<TransformConstraintData> FindTransformConstraint(const String& wanted) const {
    return FindNamed(transformConstraints, wanted);
  }
  Ref<PathConstraintData> FindPathConstraint(const String& wanted) const {
    return FindNamed(pathConstraints, wanted);
  }
  int IndexOfPathConstraint(const String& wanted) const {
    return IndexOfNamed(pathConstraints, wanted);
  }

  String ToString() const override { return name.isNull() ? Super::ToString() : name; }

  String name;
  /// Parents come before their children.
  const ListOf<BoneData> bones = NewListOf<BoneData>();
  /// From back to front.
  const ListOf<SlotData> slots = NewListOf<SlotData>();
  ListOf<Skin> skins = NewListOf<Skin>();
  /// Supplies the attachments that a skeleton's own skin lacks.
  Ref<Skin> defaultSkin;
  ListOf<EventData> events = NewListOf<EventData>();
  ListOf<Animation> animations = NewListOf<Animation>();
  ListOf<IkConstraintData> ikConstraints = NewListOf<IkConstraintData>();
  ListOf<TransformConstraintData> transformConstraints = NewListOf<TransformConstraintData>();
  ListOf<PathConstraintData> pathConstraints = NewListOf<PathConstraintData>();

  // What the authoring tool noted about the file.
  float width = 0;
  float height = 0;
  String version;
  String hash;
  String imagesPath;
  String audioPath;
  float framesPerSecond = 0;
};

}  // namespace kr::skeletal
