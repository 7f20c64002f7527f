#include "platform/engine/rendering/meshes/mesh_records.h"

#include "platform/engine/rendering/instance_ids.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {

Ref<Mesh> CombineInstance::mesh() const {
  return InstanceIds::Find<Mesh>(meshId);
}

void CombineInstance::setMesh(const Ref<Mesh>& mesh) {
  meshId = InstanceIds::Of(mesh);
}

}  // namespace kr
