#pragma once

#include "platform/packages/skeletal/atlas/atlas.h"
#include "platform/packages/skeletal/data/skeleton_data.h"
#include "platform/packages/skeletal/loading/json_fields.h"
#include "platform/packages/skeletal/loading/name_index.h"

namespace kr::skeletal {

inline constexpr std::string_view kDefaultSkin = "default";

/// What the sections of a skeleton file are read against.
struct FileContext {
  Ref<BoneData> BoneNamed(Json owner, std::string_view key) const {
    return boneNames.Get(ReadRequiredText(owner, key), "bone");
  }
  Ref<SlotData> SlotNamed(Json owner, std::string_view key) const {
    return slotNames.Get(ReadRequiredText(owner, key), "slot");
  }
  /// The "position", "rotation", "scale" and "shear" of `json`.
  LocalPose ReadPose(Json json, Vector2 fallbackScale = Vector2::one()) const {
    const Vector2 position = ReadPair(json["position"]) * scale;
    const Vector2 stretch = ReadPair(json["scale"], fallbackScale);
    const Vector2 shear = ReadPair(json["shear"]);
    return {position.x, position.y, json["rotation"].AsFloat(), stretch.x, stretch.y,
            shear.x,    shear.y};
  }

  /// The attachment of that kind which `owner` names under `key`, in its "skin" or the default one.
  template <class Kind>
  Ref<Kind> AttachmentNamed(Json owner, std::string_view key, const SlotData& slot) const {
    const String name = ReadRequiredText(owner, key);
    const Ref<Skin> skin = skinNames.Get(owner["skin"].AsText(kDefaultSkin), "skin");
    const Ref<Kind> found = Cast<Kind>(skin->FindAttachment(slot.index(), name));
    if (!found) ThrowNotFound("fitting attachment", name);
    return found;
  }

  /// As far as it has been read.
  Ref<SkeletonData> data;
  std::span<const Ref<Atlas>> atlases;
  /// What the file's lengths are multiplied by.
  float scale;

  // The lists of `data` by name; they only grow while the file is read.
  NameIndex<BoneData> boneNames{data->bones};
  NameIndex<SlotData> slotNames{data->slots};
  NameIndex<Skin> skinNames{data->skins};
  NameIndex<IkConstraintData> ikNames{data->ikConstraints};
  NameIndex<TransformConstraintData> transformNames{data->transformConstraints};
  NameIndex<PathConstraintData> pathNames{data->pathConstraints};
  NameIndex<EventData> eventNames{data->events};
};

}  // namespace kr::skeletal
