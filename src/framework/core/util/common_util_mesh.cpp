/*
 * Builds a mesh from the caller's arrays, filling each gap with a default.
 */
#include "framework/core/util/common_util.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {

Ref<Mesh> CommonUtil::CreateXYPlaneMesh(float halfW, float halfH, const Array<Vector3>& vertices,
                                        const Array<Vector2>& uvs, const Array<int>& triangles,
                                        bool needNormals) {
  // The order is bottom right, top right, top left, bottom left, and the default triangles and UVs
  // index into it. Half sizes of 2 and 1 give a quad of 4 by 2 around the origin.
  std::array<Vector3, 4> corners = {
      {{halfW, -halfH, 0}, {halfW, halfH, 0}, {-halfW, halfH, 0}, {-halfW, -halfH, 0}}};

  Ref<Mesh> mesh = New<Mesh>();
  mesh->setName("ScriptedMesh");
  mesh->SetVertices(vertices ? vertices.span() : corners);
  mesh->SetUvs(0, (uvs ? uvs : fields().defaultUvs).span());
  mesh->SetTriangles((triangles ? triangles : fields().defaultTriangles).span());
  // Normals derive from the vertices and triangles, so this comes after both.
  if (needNormals) mesh->RecalculateNormals();
  return mesh;
}

}  // namespace kr
