/*
 * Unpacks a mesh into a builder, lets Modify edit it there and writes the result back over the
 * same mesh.
 */
#include "platform/engine/ui/graphics/mesh_effect.h"

#include "platform/engine/ui/graphics/graphic.h"

namespace kr {

void MeshEffect::ModifyMesh(const Ref<Mesh>& mesh) {
  const auto geometry = New<VertexBuilder>(mesh);
  Modify(geometry);
  geometry->FillMesh(mesh);
}

Ref<Graphic> MeshEffect::graphic() const {
  return GetComponent<Graphic>();
}

void MeshEffect::SetGraphicDirty() const {
  if (const Ref<Graphic> target = graphic()) target->SetVerticesDirty();
}

}  // namespace kr
