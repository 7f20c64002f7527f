/*
 * Builds the data of a whole skeleton from its JSON text. ReadSkeleton makes one FileContext and
 * hands it or its data through the sections in a fixed order, and they fill the lists in that
 * data. Later sections look up by name what earlier ones added, so the order of the calls matters.
 * A fault throws, and the half-filled data is not returned.
 */
#include "platform/packages/skeletal/loading/skeleton_reader.h"

#include "platform/packages/skeletal/loading/animation_reader.h"
#include "platform/packages/skeletal/loading/skin_reader.h"

namespace kr::skeletal {
namespace {

void ReadHeader(Json json, SkeletonData& data) {
  data.name = ReadText(json["name"]);
  data.width = json["width"].AsFloat();
  data.height = json["height"].AsFloat();
  data.version = ReadText(json["version"]);
  data.hash = ReadText(json["hash"]);
  data.imagesPath = ReadText(json["imagesPath"]);
  data.audioPath = ReadText(json["audioPath"]);
  data.framesPerSecond = json["framesPerSecond"].AsFloat();
}

void ReadBones(Json bones, const FileContext& file) {
  ReadNamed(bones, "bone", [&](Json json, const String& name) {
    // The parent is looked up before this bone is added, so it must come earlier in the file. The
    // list therefore holds parents before their children, and a bone cannot be its own parent.
    const auto parent = json["parent"].isNull() ? nullptr : file.BoneNamed(json, "parent");
    const auto bone = New<BoneData>(file.data->bones->count(), name, parent);
    bone->length = json["length"].AsFloat() * file.scale;
    bone->setup = file.ReadPose(json);
    bone->transformMode = ReadEnum<TransformMode>(json["inherits"]);
    file.data->bones->Add(bone);
  });
  Expect(file.data->bones->count() > 0, "A skeleton needs a bone.");
}

void ReadSlots(Json slots, const FileContext& file) {
  ReadNamed(slots, "slot", [&](Json json, const String& name) {
    const auto slot = New<SlotData>(file.data->slots->count(), name, file.BoneNamed(json, "bone"));
    slot->tint = ReadColor(json["tint"], Color::white());
    slot->secondColor = ReadColor(json["secondColor"], Color::black());
    // Black may also be written out in the file, so the flag tells whether a colour was given.
    slot->hasSecondColor = !json["secondColor"].isNull();
    slot->attachmentName = ReadText(json["shows"]);
    slot->blendMode = ReadEnum<BlendMode>(json["blendMode"]);
    file.data->slots->Add(slot);
  });
}

/// Makes the next constraint of the file, with the bones that it moves.
template <class Data>
Ref<Data> AddConstraint(Json json, const String& name, const ListOf<Data>& list,
                        const FileContext& file) {
  const Ref<Data> constraint = New<Data>(name);
  const SkeletonData& data = *file.data;
  // Counts the constraints of all three lists before this one joins, which numbers them in file
  // order: Ik, Path, Ik get 0, 1 and 2, though they go to two lists.
  constraint->order = data.ikConstraints->count() + data.transformConstraints->count() +
                      data.pathConstraints->count();
  for (const Json bone : json["moves"].items()) {
    constraint->bones->Add(file.boneNames.Get(bone.AsText(), "bone"));
  }
  list->Add(constraint);
  return constraint;
}

void ReadIk(Json json, const String& name, const FileContext& file) {
  const auto ik = AddConstraint(json, name, file.data->ikConstraints, file);
  Expect(ik->bones->count() == 1 || ik->bones->count() == 2, "IK moves one bone or two.");
  ik->target = file.BoneNamed(json, "target");
  ik->settings = {json["mix"].AsFloat(1), json["bendDirection"].AsInt(1), json["compress"].AsBool(),
                  json["stretch"].AsBool()};
  ik->uniform = json["uniform"].AsBool();
}

void ReadTransform(Json json, const String& name, const FileContext& file) {
  const auto transform = AddConstraint(json, name, file.data->transformConstraints, file);
  transform->target = file.BoneNamed(json, "target");
  transform->settings = {json["rotateMix"].AsFloat(1), json["translateMix"].AsFloat(1),
                         json["scaleMix"].AsFloat(1), json["shearMix"].AsFloat(1)};
  // Without a scale the offset gets 0, where a bone's pose gets 1.
  transform->offset = file.ReadPose(json["offset"], Vector2::zero());
  transform->relative = json["relative"].AsBool();
  transform->local = json["local"].AsBool();
}

void ReadPath(Json json, const String& name, const FileContext& file) {
  const auto path = AddConstraint(json, name, file.data->pathConstraints, file);
  path->target = file.SlotNamed(json, "target");
  path->positionMode = ReadEnum<PositionMode>(json["positionMode"]);
  path->spacingMode = ReadEnum<SpacingMode>(json["spacingMode"]);
  path->rotateMode = ReadEnum<RotateMode>(json["rotateMode"]);
  path->offsetRotation = json["offsetRotation"].AsFloat();
  path->settings = {json["position"].AsFloat(), json["spacing"].AsFloat(),
                    json["rotateMix"].AsFloat(1), json["translateMix"].AsFloat(1)};
  // The values are lengths unless the mode is Percent, so the modes must be read first. With a
  // file scale of 0.01 a position of 50 becomes 0.5, or stays 50 for Percent.
  // TimelineReader::IsLength follows the same rule for keyed values, and the two must agree.
  if (path->positionMode != PositionMode::Percent) path->settings.position *= file.scale;
  if (path->spacingMode != SpacingMode::Percent) path->settings.spacing *= file.scale;
}

void ReadConstraints(Json constraints, const FileContext& file) {
  // One call covers all kinds, so an Ik and a Path constraint cannot share a name.
  ReadNamed(constraints, "constraint", [&](Json json, const String& name) {
    const String kind = ReadRequiredText(json, "kind");
    if (kind == "Ik") return ReadIk(json, name, file);
    if (kind == "Transform") return ReadTransform(json, name, file);
    if (kind == "Path") return ReadPath(json, name, file);
    ThrowNotFound("kind of constraint", kind);
  });
}

void ReadEvents(Json events, SkeletonData& data) {
  ReadNamed(events, "event", [&](Json json, const String& name) {
    const auto event = New<EventData>(name);
    event->payload = ReadPayload(json);
    event->audioPath = ReadText(json["audioPath"]);
    data.events->Add(event);
  });
}

}  // namespace

Ref<SkeletonData> ReadSkeleton(std::string_view text, std::span<const Ref<Atlas>> atlases,
                               float scale) {
  const JsonDocument document(text);
  const Json root = document.root();
  // The name indexes share the lists of the new data, so they find items that the sections add
  // later.
  const FileContext file{New<SkeletonData>(), atlases, scale};
  ReadHeader(root, *file.data);
  ReadBones(root["bones"], file);
  ReadSlots(root["slots"], file);
  // Before the constraints, which must not move the bones that weighted points are bound to.
  ReadSkins(root["skins"], file);
  ReadConstraints(root["constraints"], file);
  ReadEvents(root["events"], *file.data);
  // Comes last, since keys refer to what was read above: a draw order must list every slot, and
  // path values are scaled by the constraint's mode.
  ReadAnimations(root["animations"], file);
  return file.data;
}

}  // namespace kr::skeletal
