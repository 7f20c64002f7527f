#pragma once

#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr {
class Material;
}  // namespace kr

namespace kr::skeletal {

/// A run of a skeleton's draw order that one material draws. Raw counts are from before clipping.
struct SubmeshInstruction {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Skeletal.Scene.SubmeshInstruction", Module::Game);

  int slotCount() const { return endSlot - startSlot; }
  String ToString() const;
  bool operator==(const SubmeshInstruction&) const = default;

  Ref<Skeleton> skeleton;
  int startSlot = 0;
  /// One past the last.
  int endSlot = 0;
  Ref<Material> material;
  /// It ends because a separator slot follows.
  bool forceSeparate = false;
  /// Where in the draw order a clipping began that still holds at `startSlot`, or -1.
  int earlierClippingSlot = 0;
  int rawTriangleCount = 0;
  int rawVertexCount = 0;
  int rawFirstVertexIndex = 0;
  bool hasClipping = false;
};

}  // namespace kr::skeletal
