#include "platform/engine/rendering/components/skinned_mesh_renderer.h"

#include "base/members.h"

namespace kr {

namespace {

/// `w` is 1 for a position and 0 for a direction.
Vector3 Bend(Vector3 value, float w, const BoneWeight& weights, std::span<const Matrix4x4> bones) {
  Vector3 bent = value;
  for (const auto& [weight, bone] : weights.influences()) {
    if (weight == 0 || bone < 0 || bone >= std::ssize(bones)) continue;
    bent += (bones[bone].MultiplyVector(value) + bones[bone].position() * w - value) * weight;
  }
  return bent;
}

}  // namespace

void SkinnedMeshRenderer::Reflect(MemberTable& members) {
  members.Field<&SkinnedMeshRenderer::sharedMesh>("mesh");
  members.Field<&SkinnedMeshRenderer::bones>("bones");
}

void SkinnedMeshRenderer::BakeMesh(const Ref<Mesh>& result) const {
  const std::vector<Matrix4x4> matrices = BoneMatrices();
  const std::vector<BoneWeight>& weights = sharedMesh->boneWeights();
  std::vector<Vector3> positions = sharedMesh->vertices();
  std::vector<Vector3> normals = sharedMesh->normals();
  for (size_t i = 0; i < weights.size() && i < positions.size(); ++i) {
    positions[i] = Bend(positions[i], 1, weights[i], matrices);
    if (!normals.empty()) normals[i] = Bend(normals[i], 0, weights[i], matrices).normalized();
  }
  result->Assign(*sharedMesh);
  result->SetVertices(positions);
  result->SetNormals(normals);
}

Bounds SkinnedMeshRenderer::localBounds() const {
  if (!sharedMesh) return {};
  const Ref<Mesh> posed = New<Mesh>();
  BakeMesh(posed);
  return posed->bounds();
}

void SkinnedMeshRenderer::CollectDraws(DrawList& draws) {
  if (!sharedMesh) return;
  if (!posed_) posed_ = New<Mesh>();
  BakeMesh(posed_);
  AddMeshDraws(draws, posed_, transform()->localToWorldMatrix());
}

std::vector<Matrix4x4> SkinnedMeshRenderer::BoneMatrices() const {
  const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
  std::vector<Matrix4x4> matrices = sharedMesh->bindPoses();
  for (int i = 0; i < std::ssize(matrices); ++i) {
    const Ref<Transform> bone = bones && i < bones.length() ? bones[i] : nullptr;
    matrices[i] = bone ? toLocal * bone->localToWorldMatrix() * matrices[i] : Matrix4x4::identity();
  }
  return matrices;
}

}  // namespace kr
