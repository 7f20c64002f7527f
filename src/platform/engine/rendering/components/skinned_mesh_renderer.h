#pragma once

#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/transform.h"

namespace kr {

/// Draws a mesh whose vertices follow bones. It is bent on the processor. A bone that is
/// missing leaves its vertices as they were modelled.
class SkinnedMeshRenderer : public Extends<SkinnedMeshRenderer, Renderer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.SkinnedMeshRenderer", Module::Engine);
  static void Reflect(MemberTable& members);

  /// Makes `result` the mesh in its current pose, in this object's space.
  void BakeMesh(const Ref<Mesh>& result) const;

  Bounds localBounds() const override;
  void CollectDraws(DrawList& draws) override;

  Ref<Mesh> sharedMesh;
  Array<Ref<Transform>> bones;  ///< In the order of the mesh's bind poses.

 private:
  /// For each bone, from the modelled mesh to the posed one.
  std::vector<Matrix4x4> BoneMatrices() const;

  Ref<Mesh> posed_;
};

}  // namespace kr
