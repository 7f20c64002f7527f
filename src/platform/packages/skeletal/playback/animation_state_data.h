#pragma once

#include <map>

#include "platform/packages/skeletal/data/skeleton_data.h"

namespace kr::skeletal {

/// How long it takes to mix from one animation of a skeleton data to another.
class AnimationStateData : public Extends<AnimationStateData> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.AnimationStateData", Module::Game);

  explicit AnimationStateData(const Ref<SkeletonData>& skeletonData)
      : skeletonData_(Required(skeletonData, "skeletonData")) {}

  const Ref<SkeletonData>& skeletonData() const { return skeletonData_; }
  /// Throws if the skeleton data has no such animation.
  Ref<Animation> AnimationNamed(const String& name) const;

  void SetMixDuration(const String& from, const String& to, float duration);
  void SetMixDuration(const Ref<Animation>& from, const Ref<Animation>& to, float duration);
  float GetMixDuration(const Ref<Animation>& from, const Ref<Animation>& to) const;

  /// For the pairs that have no duration of their own.
  float defaultMixDuration = 0;

 private:
  struct Mix {
    /// Held so that their addresses, which are the key, stay theirs.
    Ref<Animation> from;
    Ref<Animation> to;
    float duration;
  };

  Ref<SkeletonData> skeletonData_;
  std::map<std::pair<const Animation*, const Animation*>, Mix> mixes_;
};

}  // namespace kr::skeletal
