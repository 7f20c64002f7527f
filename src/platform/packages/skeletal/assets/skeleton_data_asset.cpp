/*
 * Builds skeleton data from a file, its atlases and a list of modifiers, and caches it inside the
 * animation state data. GetSkeletonData does the loading; the other getters and CreateSkeleton go
 * through it, so the first of them to be called pays for the reading. The mix settings are copied
 * into the state data on loading and can be copied again later without reading the file anew.
 */
#include "platform/packages/skeletal/assets/skeleton_data_asset.h"

#include "base/members.h"
#include "platform/engine/animation/animator_controller.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/services/log.h"
#include "platform/packages/skeletal/assets/file_atlas_asset.h"
#include "platform/packages/skeletal/loading/json_fields.h"
#include "platform/packages/skeletal/loading/skeleton_reader.h"
#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {

void SkeletonDataAsset::Reflect(MemberTable& members) {
  // Otherwise only content names this kind of atlas asset, and the linker would leave it out.
  TypeOf<FileAtlasAsset>();

  members.Field<&SkeletonDataAsset::atlasAssets>("atlasAssets");
  members.Field<&SkeletonDataAsset::scale>("scale");
  members.Field<&SkeletonDataAsset::skeletonFile>("skeletonFile");
  members.Field<&SkeletonDataAsset::modifiers>("modifiers");
  members.Field<&SkeletonDataAsset::mixFrom>("mixFrom");
  members.Field<&SkeletonDataAsset::mixTo>("mixTo");
  members.Field<&SkeletonDataAsset::mixDurations>("mixDurations");
  members.Field<&SkeletonDataAsset::defaultMixDuration>("defaultMixDuration");
  members.Field<&SkeletonDataAsset::animatorController>("animatorController");
}

Ref<SkeletonDataAsset> SkeletonDataAsset::Create(const Ref<TextAsset>& file,
                                                 const Ref<AtlasAsset>& atlas, bool loadNow,
                                                 float scale) {
  // A null atlas becomes a list with one null entry, which Read skips.
  return Create(file, Array<Ref<AtlasAsset>>::Of({atlas}), loadNow, scale);
}

Ref<SkeletonDataAsset> SkeletonDataAsset::Create(const Ref<TextAsset>& file,
                                                 const Array<Ref<AtlasAsset>>& atlases,
                                                 bool loadNow, float scale) {
  const Ref<SkeletonDataAsset> asset = New<SkeletonDataAsset>();
  if (file) asset->setName(file->name());
  asset->skeletonFile = file;
  asset->atlasAssets = atlases;
  asset->scale = scale;
  // Loading reads the fields set above, so it must come last. It is quiet, so an asset made
  // without a file logs no error here.
  if (loadNow) asset->GetSkeletonData(true);
  return asset;
}

// Returns null only when there is no file; `quiet` silences the log for that case and does not
// hold back exceptions from reading.
Ref<SkeletonData> SkeletonDataAsset::GetSkeletonData(bool quiet) {
  // Once loaded, changes to the file, scale, atlases or modifiers have no effect until the cache
  // is dropped.
  if (stateData_) return stateData_->skeletonData();
  if (!skeletonFile) {
    if (!quiet) Log::Error("The skeleton data asset '{}' has no file.", name().text());
    return nullptr;
  }
  Reading("skeleton", name(), [&] {
    const Ref<AnimationStateData> stateData = New<AnimationStateData>(Read());
    Fill(*stateData);
    // Set after filling, so a failure on the way leaves the asset unloaded and a later call tries
    // again.
    stateData_ = stateData;
  });
  return stateData_->skeletonData();
}

Ref<SkeletonData> SkeletonDataAsset::Read() const {
  std::vector<Ref<Atlas>> atlases;
  for (int i = 0; atlasAssets && i < atlasAssets.length(); ++i) {
    // Loads the atlas too if need be, so its errors surface while the skeleton is being read.
    if (atlasAssets[i]) atlases.push_back(atlasAssets[i]->GetAtlas());
  }
  const Ref<SkeletonData> data = ReadSkeleton(skeletonFile->text(), atlases, scale);
  // Modifiers run in list order on freshly read data, before it is shared, so each load applies
  // them once.
  for (int i = 0; modifiers && i < modifiers->count(); ++i) {
    if (const Ref<SkeletonDataModifier> modifier = modifiers[i]) modifier->Apply(data);
  }
  return data;
}

// Null if the asset has no file, which is also logged.
Ref<AnimationStateData> SkeletonDataAsset::GetAnimationStateData() {
  GetSkeletonData(false);
  return stateData_;
}

// Without loaded data there is nothing to do, as loading fills in the settings itself.
void SkeletonDataAsset::FillAnimationStateData() {
  if (stateData_) Fill(*stateData_);
}

// The three arrays run in parallel: entry i of each makes up one mix, so mixTo and mixDurations
// must be at least as long as mixFrom. A null mixFrom leaves just the default duration.
void SkeletonDataAsset::Fill(AnimationStateData& stateData) const {
  stateData.defaultMixDuration = defaultMixDuration;
  for (int i = 0; mixFrom && i < mixFrom.length(); ++i) {
    stateData.SetMixDuration(mixFrom[i], mixTo[i], mixDurations[i]);
  }
}

Ref<Skeleton> SkeletonDataAsset::CreateSkeleton(const String& skinName, bool flipX, bool flipY) {
  const Ref<SkeletonData> data = GetSkeletonData(false);
  if (!data) return nullptr;
  const Ref<Skeleton> skeleton = New<Skeleton>(data);
  if (!skinName.empty()) skeleton->ChangeSkin(skinName);
  skeleton->scaleX = flipX ? -1 : 1;
  skeleton->scaleY = flipY ? -1 : 1;
  // Comes after the skin and the flips, so that the world transforms take them into account.
  skeleton->RecomputeWorldTransform();
  return skeleton;
}

// Lists the materials atlas by atlas without loading anything. A material used by two atlases
// appears twice.
std::vector<Ref<Material>> SkeletonDataAsset::Materials() const {
  std::vector<Ref<Material>> materials;
  if (!atlasAssets) return materials;
  for (const Ref<AtlasAsset>& atlas : atlasAssets) {
    for (int i = 0; atlas && i < atlas->materialCount(); ++i)
      materials.push_back(atlas->MaterialAt(i));
  }
  return materials;
}

void SkeletonDataAsset::DropReferences() {
  Clear();
  Super::DropReferences();
}

}  // namespace kr::skeletal
