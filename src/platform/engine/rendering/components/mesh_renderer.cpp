#include "platform/engine/rendering/components/mesh_renderer.h"

#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/scene/transform.h"

namespace kr {

Bounds MeshRenderer::localBounds() const {
  const Ref<Mesh> mesh = filteredMesh();
  return mesh ? mesh->bounds() : Bounds();
}

void MeshRenderer::CollectDraws(DrawList& draws) {
  AddMeshDraws(draws, filteredMesh(), transform()->localToWorldMatrix());
}

Ref<Mesh> MeshRenderer::filteredMesh() const {
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh() : nullptr;
}

}  // namespace kr
