#pragma once

#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/transform.h"

namespace kr {

/// How many bones may move one vertex. `Auto` allows all four.
enum class SkinQuality { Auto, Bone1, Bone2, Bone4 };
constexpr TypeDecl DeclareType(SkinQuality) {
  return DeclareEnum("Engine.SkinQuality", Module::Engine, 3);
}

/// Draws a mesh whose vertices follow bones, after its blend shapes have moved them. It is bent
/// on the processor. A bone that is missing leaves its vertices as they were modelled.
class SkinnedMeshRenderer : public Extends<SkinnedMeshRenderer, Renderer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.SkinnedMeshRenderer", Module::Engine);
  static void Reflect(MemberTable& members);

  /// Makes `result` the mesh in its current pose, in this object's space, and with its scale
  /// too if asked.
  void BakeMesh(const Ref<Mesh>& result, bool useScale = false) const;

  /// From 0 to 100 for a shape's last frame; 0 until set.
  float GetBlendShapeWeight(int shape) const;
  /// Throws for a shape that the shared mesh lacks.
  void SetBlendShapeWeight(int shape, float weight);

  Ref<Mesh> sharedMesh;
  Array<Ref<Transform>> bones;  ///< In the order of the mesh's bind poses.
  /// Unless bounds are worked out from the pose, the mesh's own bounds follow this bone, or the
  /// renderer's object without it.
  Ref<Transform> rootBone;
  SkinQuality quality = SkinQuality::Auto;
  /// Works the bounds out from the current pose, at a cost, rather than from the mesh's own.
  bool updateWhenOffscreen = true;
  // Only stored: there is no motion vector pass, and bones are read afresh at every draw.
  bool skinnedMotionVectors = true;
  bool forceMatrixRecalculationPerRender = false;

 protected:
  Bounds ownLocalBounds() const override;
  Bounds ownBounds() const override;
  void AddDraws(DrawList& draws) override;
  void DropReferences() override;

 private:
  /// For each bone, from the modelled mesh to the posed one.
  std::vector<Matrix4x4> BoneMatrices() const;
  int mostBones() const;

  std::vector<float> blendShapeWeights_;
  Ref<Mesh> posed_;
};

}  // namespace kr
