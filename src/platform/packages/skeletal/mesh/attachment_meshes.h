#pragma once

#include "platform/packages/skeletal/attachments/mesh_attachment.h"
#include "platform/packages/skeletal/attachments/region_attachment.h"
#include "platform/packages/skeletal/data/skeleton_data.h"

namespace kr {
class Mesh;
}  // namespace kr

namespace kr::skeletal {

// Meshes of one attachment alone, in the space of the bone that it hangs on.

void FillLocalMesh(const Ref<Mesh>& mesh, const Ref<RegionAttachment>& region);

/// `data` gives the setup pose of a weighted mesh, and is not needed for any other. A weighted mesh
/// that none of its skins holds comes out in the skeleton's space.
void FillLocalMesh(const Ref<Mesh>& mesh, const Ref<MeshAttachment>& attachment,
                   const Ref<SkeletonData>& data);

}  // namespace kr::skeletal
