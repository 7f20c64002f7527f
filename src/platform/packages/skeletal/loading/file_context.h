#pragma once

#include "platform/packages/skeletal/atlas/atlas.h"
#include "platform/packages/skeletal/data/skeleton_data.h"
#include "platform/packages/skeletal/loading/json_fields.h"

namespace kr::skeletal {

inline constexpr std::string_view kDefaultSkin = "default";

/// What the sections of a skeleton file are read against.
struct FileContext {
  Ref<BoneData> BoneNamed(Json owner, std::string_view key) const {
    return GetNamed(data->bones, ReadRequiredText(owner, key), "bone");
  }
  Ref<SlotData> SlotNamed(Json owner, std::string_view key) const {
    return GetNamed(data->slots, ReadRequiredText(owner, key), "slot");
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
    const Ref<Skin> skin = GetNamed(data->skins, owner["skin"].AsText(kDefaultSkin), "skin");
    const Ref<Kind> found = Cast<Kind>(skin->FindAttachment(slot.index(), name));
    if (!found) ThrowNotFound("fitting attachment", name);
    return found;
  }

  /// As far as it has been read.
  Ref<SkeletonData> data;
  std::span<const Ref<Atlas>> atlases;
  /// What the file's lengths are multiplied by.
  float scale;
};

}  // namespace kr::skeletal
