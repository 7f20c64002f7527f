#pragma once

#include "base/dictionary.h"
#include "base/list.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/packages/skeletal/mesh/renderer_instruction.h"

namespace kr::skeletal {

// How a skeleton's draw order is divided into submeshes.

using SlotMaterials = DictionaryRef<Ref<Slot>, Ref<Material>>;
using MaterialMap = DictionaryRef<Ref<Material>, Ref<Material>>;

/// One submesh for the whole skeleton, drawn with `material` or, for null, with its first image's.
void PlanSingleSubmesh(const Ref<RendererInstruction>& instruction, const Ref<Skeleton>& skeleton,
                       const Ref<Material>& material);

/// A new submesh wherever the material changes and before each separator. `slotMaterials` and
/// `separators` may be null. With `forOverride`, a separator ends a submesh even if that is empty,
/// so that whoever draws the parts can count on their number.
void PlanSubmeshes(const Ref<RendererInstruction>& instruction, const Ref<Skeleton>& skeleton,
                   const SlotMaterials& slotMaterials, const ListRef<Ref<Slot>>& separators,
                   bool forOverride, bool immutableTriangles);

void ReplaceMaterials(const GrowableListRef<SubmeshInstruction>& submeshes,
                      const MaterialMap& replacements);

}  // namespace kr::skeletal
