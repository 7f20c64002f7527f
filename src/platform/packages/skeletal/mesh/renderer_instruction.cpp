/*
 * Fills, empties and compares the list of what a skeleton draws. The submeshes, their attachments
 * and the totals change together, because GeometryDiffers judges by all three. Clear leaves
 * `immutableTriangles` as it is, and so does CopyRange.
 */
#include "platform/packages/skeletal/mesh/renderer_instruction.h"

namespace kr::skeletal {

void RendererInstruction::Clear() {
  submeshes->Clear();
  attachments->Clear();
  hasActiveClipping = false;
  rawVertexCount = 0;
}

void RendererInstruction::Dispose() {
  Clear();
  submeshes->TrimExcess();
  attachments->TrimExcess();
}

void RendererInstruction::CopyRange(const GrowableListRef<SubmeshInstruction>& source, int start,
                                    int end) {
  // Taken before Clear, which would empty the list first if `source` is this instruction's own.
  const auto range = Required(source, "source")->GetRange(start, end - start);
  Clear();
  for (SubmeshInstruction submesh : range->view()) {
    // Indices start again at 0: submeshes of 4 and 6 raw vertices begin at 0 and 4 and total 10.
    submesh.rawFirstVertexIndex = rawVertexCount;
    rawVertexCount += submesh.rawVertexCount;
    hasActiveClipping |= submesh.hasClipping;
    for (int i = submesh.startSlot; i < submesh.endSlot; ++i) {
      attachments->Add(submesh.skeleton->drawOrder[i]->attachment());
    }
    submeshes->Add(std::move(submesh));
  }
}

void RendererInstruction::CopyFrom(const Ref<RendererInstruction>& other) {
  if (Required(other, "other") == this) return;
  submeshes->Assign(other->submeshes->view());
  attachments->Assign(other->attachments->view());
  immutableTriangles = other->immutableTriangles;
  hasActiveClipping = other->hasActiveClipping;
  rawVertexCount = other->rawVertexCount;
}

bool RendererInstruction::GeometryDiffers(const Ref<RendererInstruction>& first,
                                          const Ref<RendererInstruction>& second) {
  const RendererInstruction& a = *Required(first, "first");
  const RendererInstruction& b = *Required(second, "second");
  // Raw counts are from before clipping, so with clipping they cannot show that the triangles
  // still match.
  if (a.hasActiveClipping || b.hasActiveClipping || a.rawVertexCount != b.rawVertexCount)
    return true;

  const auto shapeOf = [](const SubmeshInstruction& each) {
    return std::array{each.startSlot, each.endSlot, each.rawVertexCount, each.rawTriangleCount};
  };
  if (!std::ranges::equal(a.submeshes->view(), b.submeshes->view(), {}, shapeOf, shapeOf))
    return true;
  // With both promises, equal shapes are enough; otherwise each attachment must be the same, in
  // the same order.
  if (a.immutableTriangles && b.immutableTriangles) return false;
  return !std::ranges::equal(a.attachments->view(), b.attachments->view());
}

}  // namespace kr::skeletal
