/*
 * Splits a skeleton's draw order into submeshes that can each be drawn with one material, for the
 * mesh generator to build. A planner walks the slots in order, adding each to an open submesh that
 * is closed when the material changes or a separator comes. The clipping state lives in the
 * planner, not in the submesh, so a clipping can run on across a split.
 */
#include "platform/packages/skeletal/mesh/mesh_planning.h"

#include "platform/packages/skeletal/mesh/clipping_span.h"
#include "platform/packages/skeletal/mesh/slot_image.h"

namespace kr::skeletal {
namespace {

/// Fills an instruction while it is led through a skeleton's draw order.
class Planner {
 public:
  Planner(const Ref<RendererInstruction>& instruction, const Ref<Skeleton>& skeleton)
      : instruction_(*Required(instruction, "instruction")) {
    open_.skeleton = Required(skeleton, "skeleton");
    open_.earlierClippingSlot = -1;
    instruction_.Clear();
  }

  /// The submesh that slots are being added to.
  SubmeshInstruction& open() { return open_; }

  void Add(const Slot& slot, const std::optional<SlotImage>& image) {
    // `endSlot` is exclusive, so before it is advanced below it is the place of this very slot.
    if (clipping_.Enter(slot)) clippingSlot_ = open_.endSlot;
    if (image) {
      open_.rawVertexCount += image->vertexCount();
      open_.rawTriangleCount += image->triangleCount();
      // Set only when an image is actually under a clipping, so a clipping that covers nothing
      // costs the generator no cutting.
      open_.hasClipping |= clipping_.active() != nullptr;
    }
    clipping_.Leave(slot);
    // Added for slots without an attachment too, which keeps this list in step with the draw
    // order.
    instruction_.attachments->Add(slot.attachment());
    ++open_.endSlot;
  }

  void Close() {
    instruction_.submeshes->Add(open_);
    instruction_.rawVertexCount += open_.rawVertexCount;
    instruction_.hasActiveClipping |= open_.hasClipping;

    // The next submesh starts where this one ends. Its first vertex follows from the running
    // total: after submeshes of 8 and 4 vertices, the third starts at 12. These are counts before
    // clipping.
    SubmeshInstruction next;
    next.skeleton = open_.skeleton;
    next.startSlot = next.endSlot = open_.endSlot;
    next.earlierClippingSlot = clipping_.active() ? clippingSlot_ : -1;
    next.rawFirstVertexIndex = instruction_.rawVertexCount;
    open_ = std::move(next);
  }

 private:
  RendererInstruction& instruction_;
  SubmeshInstruction open_;
  ClippingSpan clipping_;
  int clippingSlot_ = -1;
};

Ref<Material> MaterialOf(const Ref<Slot>& slot, const SlotImage& image,
                         const SlotMaterials& slotMaterials) {
  const Ref<Material>* custom = slotMaterials ? slotMaterials->Find(slot) : nullptr;
  return custom ? *custom : image.material();
}

}  // namespace

void PlanSingleSubmesh(const Ref<RendererInstruction>& instruction, const Ref<Skeleton>& skeleton,
                       const Ref<Material>& material) {
  Planner planner(instruction, skeleton);
  planner.open().material = material;
  for (const Ref<Slot>& slot : skeleton->drawOrder->view()) {
    const std::optional<SlotImage> image = SlotImage::Of(slot->attachment().get());
    // Without a given material, the first image decides for the whole skeleton.
    if (image && !planner.open().material) planner.open().material = image->material();
    planner.Add(*slot, image);
  }
  planner.Close();
}

void PlanSubmeshes(const Ref<RendererInstruction>& instruction, const Ref<Skeleton>& skeleton,
                   const SlotMaterials& slotMaterials, const ListRef<Ref<Slot>>& separators,
                   bool forOverride, bool immutableTriangles) {
  Planner planner(instruction, skeleton);
  // Stays valid across `Close`, which assigns the next submesh into the same object.
  SubmeshInstruction& open = planner.open();
  instruction->immutableTriangles = immutableTriangles;
  for (const Ref<Slot>& slot : skeleton->drawOrder->view()) {
    // The separator slot itself begins the new submesh. With `forOverride`, a submesh is closed
    // even if empty, so each separator in the draw order still yields its own part.
    if (separators && separators->Contains(slot) && (forOverride || open.rawVertexCount > 0)) {
      open.forceSeparate = true;
      planner.Close();
    }
    const std::optional<SlotImage> image = SlotImage::Of(slot->attachment().get());
    if (image) {
      Ref<Material> material = MaterialOf(slot, *image, slotMaterials);
      // Slots without images ahead of the first one join its submesh, as there is no material yet
      // to differ from.
      if (open.rawVertexCount > 0 && material != open.material) planner.Close();
      open.material = std::move(material);
    }
    planner.Add(*slot, image);
  }
  if (forOverride || open.rawVertexCount > 0) planner.Close();
}

void ReplaceMaterials(const GrowableListRef<SubmeshInstruction>& submeshes,
                      const MaterialMap& replacements) {
  Required(replacements, "replacements");
  for (int i = 0; i < Required(submeshes, "submeshes")->count(); ++i) {
    Ref<Material>& material = submeshes->items[i].material;
    // Looked up once per submesh, so a replacement that is itself a key in the map is not replaced
    // again.
    const Ref<Material>* replacement = material.get() ? replacements->Find(material) : nullptr;
    if (replacement) material = *replacement;
  }
}

}  // namespace kr::skeletal
