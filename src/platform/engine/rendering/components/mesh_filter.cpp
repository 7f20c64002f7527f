/*
 * Gives the filter a mesh of its own when one is asked for, and remembers its id so that later
 * calls do not copy it again.
 */
#include "platform/engine/rendering/components/mesh_filter.h"

#include "base/members.h"

namespace kr {

void MeshFilter::Reflect(MemberTable& members) {
  members.Field<&MeshFilter::mesh_>("mesh");
}

const Ref<Mesh>& MeshFilter::mesh() {
  if (!mesh_ || mesh_->instanceId() != ownMeshId_)
    setMesh(mesh_ ? Instantiate(mesh_) : New<Mesh>());
  return mesh_;
}

void MeshFilter::setMesh(const Ref<Mesh>& mesh) {
  RequireAlive();
  mesh_ = mesh;
  ownMeshId_ = mesh ? mesh->instanceId() : 0;
}

}  // namespace kr
