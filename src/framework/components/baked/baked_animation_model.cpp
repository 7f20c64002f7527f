/*
 * Combines one frame's vertex positions with the texture coordinates and triangles that all frames
 * share. Each call makes a new mesh, which is the caller's to keep.
 */
#include "framework/components/baked/baked_animation_model.h"

#include "base/members.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {

void BakedAnimationModel::Reflect(MemberTable& members) {
  members.Field<&BakedAnimationModel::uv>("uv");
  members.Field<&BakedAnimationModel::triangles>("triangles");
  members.Field<&BakedAnimationModel::subMeshTriangles>("subMeshTriangles");
}

Ref<Mesh> BakedAnimationModel::BuildMesh(const Array<Vector3>& vertices) const {
  Ref<Mesh> mesh = New<Mesh>();
  if (vertices) mesh->SetVertices(vertices.span());
  if (uv) mesh->SetUvs(0, uv.span());
  if (triangles) mesh->SetTriangles(triangles.span());

  // The submesh count is set before the pieces are filled in, since each piece is written to the
  // submesh of its own index.
  const int pieces = subMeshTriangles ? subMeshTriangles.length() : 0;
  if (pieces > 0) mesh->setSubMeshCount(pieces);
  for (int i = 0; i < pieces; ++i) mesh->SetTriangles(subMeshTriangles[i]->triangles.span(), i);
  return mesh;
}

}  // namespace kr
