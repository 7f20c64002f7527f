#pragma once

#include "platform/packages/skeletal/assets/atlas_asset.h"
#include "platform/packages/skeletal/assets/skeleton_data_modifier.h"
#include "platform/packages/skeletal/playback/animation_state_data.h"

namespace kr {
class AnimatorController;
class TextAsset;
}  // namespace kr

namespace kr::skeletal {

/// A skeleton file with its atlases and mix durations. It reads the file once, on first use, for
/// all the components that share it.
class SkeletonDataAsset : public Extends<SkeletonDataAsset, DataAsset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.Scene.SkeletonDataAsset", Module::Game);
  static void Reflect(MemberTable& members);

  static Ref<SkeletonDataAsset> Create(const Ref<TextAsset>& file, const Ref<AtlasAsset>& atlas,
                                       bool loadNow, float scale);
  static Ref<SkeletonDataAsset> Create(const Ref<TextAsset>& file,
                                       const Array<Ref<AtlasAsset>>& atlases, bool loadNow,
                                       float scale);

  bool isLoaded() const { return stateData_ != nullptr; }
  /// Forgets what was read. Skeletons that exist keep their data.
  void Clear() { stateData_ = nullptr; }

  /// Without a file: null, and an error in the log unless `quiet`. Throws an invalid-data exception
  /// for a damaged file.
  Ref<SkeletonData> GetSkeletonData(bool quiet);
  Ref<AnimationStateData> GetAnimationStateData();
  /// Hands the mix durations below to the animation-state data, if that is loaded.
  void FillAnimationStateData();

  /// A skeleton in its setup pose, or null without a file. An empty name means no skin.
  Ref<Skeleton> CreateSkeleton(const String& skinName, bool flipX, bool flipY);
  /// Those of all its atlases, in order.
  std::vector<Ref<Material>> Materials() const;

  Array<Ref<AtlasAsset>> atlasAssets = Array<Ref<AtlasAsset>>::OfLength(0);
  /// The world units in one unit of the file.
  float scale = 0.01f;
  Ref<TextAsset> skeletonFile;
  ListRef<Ref<SkeletonDataModifier>> modifiers = New<List<Ref<SkeletonDataModifier>>>();
  // One pair of animations and its duration at each index.
  Array<String> mixFrom = Array<String>::OfLength(0);
  Array<String> mixTo = Array<String>::OfLength(0);
  Array<float> mixDurations = Array<float>::OfLength(0);
  float defaultMixDuration = 0;
  /// Kept for scripts that drive the skeleton from an animator.
  Ref<AnimatorController> animatorController;

 protected:
  void DropReferences() override;

 private:
  Ref<SkeletonData> Read() const;
  void Fill(AnimationStateData& stateData) const;

  Ref<AnimationStateData> stateData_;
};

}  // namespace kr::skeletal
