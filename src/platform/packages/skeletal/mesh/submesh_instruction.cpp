/*
 * Describes a submesh by its first and last slot, so a run from 2 to before 5 reads "Slots 2 to
 * 4".
 */
#include "platform/packages/skeletal/mesh/submesh_instruction.h"

#include <fmt/format.h>

namespace kr::skeletal {

String SubmeshInstruction::ToString() const {
  return fmt::format("Slots {} to {}: {} vertices, {} triangles", startSlot, endSlot - 1,
                     rawVertexCount, rawTriangleCount);
}

}  // namespace kr::skeletal
