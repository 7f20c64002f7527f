#pragma once

#include "framework/components/baked/sub_mesh_triangle.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/scene/data_asset.h"

namespace kr {

class Mesh;

/// What all frames of a model's baked clips have in common.
class BakedAnimationModel : public Extends<BakedAnimationModel, DataAsset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("BakedAnimationModel", Module::Framework);
  static void Reflect(MemberTable& members);

  /// The model with its vertices at those positions.
  Ref<Mesh> BuildMesh(const Array<Vector3>& vertices) const;

  Array<Vector2> uv;
  Array<int> triangles;
  /// Null or empty for a model of one piece.
  Array<Ref<SubMeshTriangle>> subMeshTriangles;
};

}  // namespace kr
