#include "platform/packages/skeletal/pose/skeleton.h"

#include <unordered_map>

#include "platform/packages/skeletal/attachments/mesh_attachment.h"
#include "platform/packages/skeletal/attachments/point_array.h"
#include "platform/packages/skeletal/attachments/region_attachment.h"
#include "platform/packages/skeletal/lookup_comparisons.h"

namespace kr::skeletal {
namespace {

template <class Kind, class Data>
void CreateConstraints(const ListOf<Kind>& constraints, const ListOf<Data>& setups,
                       Skeleton* skeleton) {
  for (const Ref<Data>& data : setups->view()) constraints->Add(New<Kind>(data, skeleton));
}

/// The name under which a skin keeps each attachment for each slot index, the first that it
/// lists if there are several. Looked up once for every slot, so it must not be a search.
using ShownKey = std::pair<int, const Attachment*>;
struct ShownKeyHash {
  size_t operator()(const ShownKey& key) const {
    return std::hash<const Attachment*>()(key.second) * 31 + std::hash<int>()(key.first);
  }
};
using ShownNames = std::unordered_map<ShownKey, String, ShownKeyHash, LookupComparisons::EqualTo>;

ShownNames NamesIn(const Ref<Skin>& skin) {
  ShownNames names;
  if (!skin) return names;
  for (const auto& [key, attachment] : skin->table) {
    names.try_emplace({key.slotIndex(), attachment.get()}, key.name());
  }
  return names;
}

/// The name under which the skin of `names` keeps what the slot shows, or null.
String KeyOfShown(const Slot& slot, const ShownNames& names) {
  const auto found = names.find({slot.data()->index(), slot.attachment().get()});
  return found == names.end() ? String() : found->second;
}

/// Writes the world vertices of the slot's image, if it shows one, and returns how many there are.
int WriteImageVertices(const Ref<Slot>& slot, Array<float>& buffer) {
  if (const auto* region = Cast<RegionAttachment>(slot->attachment().get())) {
    region->WriteWorldVertices(slot->bone(), buffer, 0, 2);
    return RegionAttachment::kCorners;
  }
  const auto* mesh = Cast<MeshAttachment>(slot->attachment().get());
  if (!mesh) return 0;
  mesh->CheckLayout();
  if (buffer.length() < mesh->worldVertexLength) {
    buffer = Array<float>::OfLength(mesh->worldVertexLength);
  }
  mesh->WriteWorldVertices(slot, buffer);
  return mesh->vertexCount();
}

}  // namespace

Skeleton::Skeleton(const Ref<SkeletonData>& data) : data_(Required(data, "data")) {
  CreateBones();
  for (const Ref<SlotData>& slot : data->slots->view()) {
    slots->Add(New<Slot>(slot, bones[slot->bone()->index()]));
  }
  drawOrder->Assign(slots->view());
  CreateConstraints(ikConstraints, data->ikConstraints, this);
  CreateConstraints(transformConstraints, data->transformConstraints, this);
  CreateConstraints(pathConstraints, data->pathConstraints, this);
  RebuildUpdateOrder();
  RecomputeWorldTransform();

  // Children and parents own each other, and only the destructor parts them: so this comes after
  // everything that can throw.
  for (const Ref<Bone>& bone : bones->view()) {
    if (bone->parent()) bone->parent()->children->Add(bone);
  }
}

Skeleton::~Skeleton() {
  for (const WeakRef<Bone>& each : enrolled_) {
    if (const Ref<Bone> bone = each.Lock()) {
      bone->children->itemCount = 0;
      bone->children->items = Array<Ref<Bone>>::OfLength(0);
    }
  }
}

void Skeleton::Enrol(Bone& bone) {
  if (enrolled_.size() == enrolled_.capacity()) {
    std::erase_if(enrolled_, [](const WeakRef<Bone>& each) { return !each.object(); });
  }
  enrolled_.emplace_back(&bone);
}

void Skeleton::CreateBones() {
  for (const Ref<BoneData>& bone : data_->bones->view()) {
    bones->Add(New<Bone>(bone, this, bone->parent() ? bones[bone->parent()->index()] : nullptr));
  }
}

void Skeleton::RebuildUpdateOrder() {
  std::vector<Ref<Bone>> sortedBones;
  for (const Ref<Bone>& bone : bones->view()) sortedBones.push_back(&*bone);
  std::ranges::stable_sort(sortedBones, {}, [](const Ref<Bone>& bone) { return bone->depth(); });

  std::vector<Ref<Constraint>> constraints;
  const auto gather = [&](const auto& list) {
    for (const auto& constraint : list->view()) constraints.push_back(&*constraint);
  };
  gather(ikConstraints);
  gather(transformConstraints);
  gather(pathConstraints);
  std::ranges::stable_sort(constraints, {},
                           [](const Ref<Constraint>& each) { return each->order(); });

  updateOrder->Clear();
  for (const Ref<Bone>& bone : sortedBones) updateOrder->Add(bone);
  for (const Ref<Constraint>& constraint : constraints)
    updateOrder->Add(Cast<IUpdateOrderItem>(constraint));
  parentsFirst_ = std::move(sortedBones);
}

void Skeleton::RecomputeWorldTransform() {
  anchor_.reset();
  RunUpdateOrder();
}

void Skeleton::RecomputeWorldTransform(const Ref<Bone>& parent) {
  anchor_ = Required(parent, "parent")->world();
  RunUpdateOrder();
}

void Skeleton::RunUpdateOrder() {
  for (const Ref<IUpdateOrderItem>& item : updateOrder->view()) {
    // Nearly all are bones, and this cast costs a fraction of the one to the interface.
    if (Bone* bone = Cast<Bone>(item.object())) {
      bone->Update();
    } else {
      item->Update();
    }
  }
}

void Skeleton::SettleBones() {
  for (const Ref<Bone>& bone : parentsFirst_) bone->Settle();
}

Affine Skeleton::Placement() const {
  // An anchor is in the world already, whichever way up that is.
  if (anchor_) return *anchor_ * Affine{scaleX, 0, 0, scaleY, x, y};
  return {scaleX, 0, 0, Bone::yDown() ? -scaleY : scaleY, x, y};
}

void Skeleton::ResetToSetup() {
  ResetBonesToSetup();
  ResetSlotsToSetup();
}

void Skeleton::ResetBonesToSetup() {
  const auto reset = [](const auto& list) {
    for (const auto& item : list->view()) item->ResetToSetup();
  };
  reset(bones);
  reset(ikConstraints);
  reset(transformConstraints);
  reset(pathConstraints);
}

void Skeleton::ResetSlotsToSetup() {
  drawOrder->Assign(slots->ToArray().ToVector());
  for (const Ref<Slot>& slot : slots->view()) slot->ResetToSetup();
}

void Skeleton::ChangeSkin(const Ref<Skin>& newSkin) {
  const Ref<Skin> oldSkin = std::exchange(skin, newSkin);
  const ShownNames oldEntries = NamesIn(oldSkin);
  const ShownNames defaultEntries = NamesIn(data_->defaultSkin);
  for (const Ref<Slot>& slot : slots->view()) {
    String name = KeyOfShown(*slot, oldEntries);
    if (name.isNull()) name = KeyOfShown(*slot, defaultEntries);
    // Before the first skin, an empty slot is one whose setup attachment could not be found.
    if (!oldSkin && !slot->attachment()) name = slot->data()->attachmentName;
    if (!name.isNull()) slot->Show(name);
  }
}

void Skeleton::ChangeSkin(const String& skinName) {
  ChangeSkin(GetNamed(data_->skins, skinName, "skin"));
}

Ref<Attachment> Skeleton::FindAttachment(int slotIndex, const String& name) const {
  if (name.isNull()) ThrowArgumentNull("name");
  Ref<Attachment> found = skin ? skin->FindAttachment(slotIndex, name) : nullptr;
  if (!found && data_->defaultSkin) found = data_->defaultSkin->FindAttachment(slotIndex, name);
  return found;
}

Ref<Attachment> Skeleton::FindAttachment(const String& slotName, const String& name) const {
  return FindAttachment(data_->IndexOfSlot(slotName), name);
}

void Skeleton::ShowAttachment(const String& slotName, const String& name) {
  const Ref<Slot> slot = GetNamed(slots, slotName, "slot");
  if (!name.isNull() && !FindAttachment(slot->data()->index(), name)) {
    ThrowNotFound("attachment", name);
  }
  slot->Show(name);
}

void Skeleton::ComputeBounds(Out<float> left, Out<float> bottom, Out<float> width,
                             Out<float> height, Array<float>& buffer) const {
  constexpr int kQuadValues = 2 * RegionAttachment::kCorners;
  Array<float> scratch = buffer;
  if (!scratch || scratch.length() < kQuadValues) scratch = Array<float>::OfLength(kQuadValues);

  Vector2 low = Vector2::one() * Math::kInfinity;
  Vector2 high = -low;
  for (const Ref<Slot>& slot : drawOrder->view()) {
    const int count = WriteImageVertices(slot, scratch);
    const PointArray vertices(scratch, count);
    for (int i = 0; i < count; ++i) {
      low = Vector2::Min(low, vertices[i]);
      high = Vector2::Max(high, vertices[i]);
    }
  }
  if (low.x > high.x) low = high = {};

  *left = low.x;
  *bottom = low.y;
  *width = high.x - low.x;
  *height = high.y - low.y;
  buffer = std::move(scratch);
}

}  // namespace kr::skeletal
