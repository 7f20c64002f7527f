/*
 * Bends a mesh by its blend shapes and bones on the processor. `BakeMesh` does the work: it takes
 * copies of the shared mesh's positions and normals, applies the blend shapes, then moves each
 * weighted vertex by the matrices from `BoneMatrices`, with as many bones as the quality allows.
 * Drawing bakes into the kept mesh `posed_`, while bounds worked out from the pose bake into a
 * temporary one. `BakeMesh` and `BoneMatrices` need a shared mesh, so the callers here check for
 * it first.
 */
#include "platform/engine/rendering/components/skinned_mesh_renderer.h"

#include <algorithm>

#include "base/checks.h"
#include "base/members.h"

namespace kr {

namespace {

/// The heaviest `most` bones of a vertex, with weights that again add up to what they did.
BoneWeight Strongest(const BoneWeight& weights, int most) {
  std::array<BoneInfluence, 4> influences = weights.influences();
  // Four bones need no cut, so the weights go back unsorted and unchanged.
  if (most >= 4) return weights;
  std::ranges::stable_sort(influences, std::ranges::greater(), &BoneInfluence::weight);
  float total = 0, kept = 0;
  for (int i = 0; i < 4; ++i) {
    total += influences[i].weight;
    if (i < most) kept += influences[i].weight;
  }
  for (int i = 0; i < 4; ++i) {
    // Weights 0.5, 0.3, 0.2, 0 cut to two bones have a total of 1 and 0.8 kept, giving 0.625 and
    // 0.375. If nothing is kept, all become 0, which avoids dividing by zero.
    influences[i].weight = i >= most ? 0 : kept > 0 ? influences[i].weight * total / kept : 0;
  }
  return {influences[0].weight,    influences[1].weight,    influences[2].weight,
          influences[3].weight,    influences[0].boneIndex, influences[1].boneIndex,
          influences[2].boneIndex, influences[3].boneIndex};
}

/// `w` is 1 for a position and 0 for a direction.
Vector3 Bend(Vector3 value, float w, const BoneWeight& weights, std::span<const Matrix4x4> bones) {
  // Adds weighted offsets to the value instead of summing weighted results, so any weight not used
  // leaves the vertex where it was. If a bone with weight 0.5 moves by 2 and the other influence
  // has no matrix, the vertex moves by 1.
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
  members.Field<&SkinnedMeshRenderer::rootBone>("rootBone");
  members.Field<&SkinnedMeshRenderer::quality>("quality");
  members.Field<&SkinnedMeshRenderer::updateWhenOffscreen>("updateWhenOffscreen");
  members.Field<&SkinnedMeshRenderer::skinnedMotionVectors>("skinnedMotionVectors");
  members.Field<&SkinnedMeshRenderer::forceMatrixRecalculationPerRender>(
      "forceMatrixRecalculationPerRender");
  members.Copied<&SkinnedMeshRenderer::blendShapeWeights_>();
}

void SkinnedMeshRenderer::BakeMesh(const Ref<Mesh>& result, bool useScale) const {
  const std::vector<Matrix4x4> matrices = BoneMatrices();
  const std::vector<BoneWeight>& weights = sharedMesh->boneWeights();
  std::vector<Vector3> positions = sharedMesh->vertices();
  std::vector<Vector3> normals = sharedMesh->normals();
  // Shapes come before bones because they change the modelled mesh, which the bones then carry
  // along.
  sharedMesh->ApplyBlendShapes(blendShapeWeights_, positions, normals);
  const int most = mostBones();
  // Vertices beyond the list of weights, or all of them in a mesh without weights, keep just their
  // blend shapes.
  for (size_t i = 0; i < weights.size() && i < positions.size(); ++i) {
    const BoneWeight used = Strongest(weights[i], most);
    positions[i] = Bend(positions[i], 1, used, matrices);
    // Blending several rotations shortens a normal, hence the new normalisation.
    if (!normals.empty()) normals[i] = Bend(normals[i], 0, used, matrices).normalized();
  }
  // The baked pose leaves out the object's scale. `AddDraws` bakes without it because its matrix
  // applies the scale; with both, a scale of 2 would act as 4.
  if (useScale) {
    const Vector3 scale = transform()->worldScale();
    for (Vector3& position : positions) position = Vector3::Scale(position, scale);
  }
  // The shared mesh's content goes in first, and the posed positions and normals then replace its
  // own.
  result->Assign(*sharedMesh);
  result->SetVertices(positions);
  result->SetNormals(normals);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int shape) const {
  if (shape < 0) throw IndexOutOfRangeException("A blend shape's index is not negative.");
  return static_cast<size_t>(shape) < blendShapeWeights_.size() ? blendShapeWeights_[shape] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
  RequireAlive();
  // Without a shared mesh the count is 0, so every index is refused. Reading is more lenient and
  // gives 0 for any shape not set.
  CheckIndex(shape, sharedMesh ? sharedMesh->blendShapeCount() : 0);
  if (blendShapeWeights_.size() <= static_cast<size_t>(shape)) blendShapeWeights_.resize(shape + 1);
  blendShapeWeights_[shape] = weight;
}

Bounds SkinnedMeshRenderer::ownLocalBounds() const {
  if (!sharedMesh) return {};
  if (!updateWhenOffscreen) return sharedMesh->bounds();
  // Poses the whole mesh on every call. A temporary mesh leaves `posed_`, which draw items refer
  // to, untouched.
  const Ref<Mesh> posed = New<Mesh>();
  BakeMesh(posed);
  return posed->bounds();
}

Bounds SkinnedMeshRenderer::ownBounds() const {
  // A pose is worked out in this object's space; the mesh's own bounds ride on the root bone.
  const Ref<Transform> space = updateWhenOffscreen || !rootBone ? transform() : rootBone;
  return TransformBounds(space->localToWorldMatrix(), localBounds());
}

void SkinnedMeshRenderer::AddDraws(DrawList& draws) {
  if (!sharedMesh) return;
  if (!posed_) posed_ = New<Mesh>();
  BakeMesh(posed_);
  AddMeshDraws(draws, posed_, transform()->localToWorldMatrix());
}

void SkinnedMeshRenderer::DropReferences() {
  posed_ = nullptr;
  rootBone = nullptr;
  Super::DropReferences();
}

std::vector<Matrix4x4> SkinnedMeshRenderer::BoneMatrices() const {
  const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
  std::vector<Matrix4x4> matrices = sharedMesh->bindPoses();
  for (int i = 0; i < std::ssize(matrices); ++i) {
    const Ref<Transform> bone = bones && i < bones.length() ? bones[i] : nullptr;
    // Read from right to left: from the modelled mesh into the bone's space, by the bone into the
    // world, then into this object's space. The identity for a missing bone adds no offset in
    // `Bend`. The bind poses set the length, so surplus bones are ignored.
    matrices[i] = bone ? toLocal * bone->localToWorldMatrix() * matrices[i] : Matrix4x4::identity();
  }
  return matrices;
}

int SkinnedMeshRenderer::mostBones() const {
  switch (quality) {
    case SkinQuality::Bone1:
      return 1;
    case SkinQuality::Bone2:
      return 2;
    // `Auto` and `Bone4` both end here.
    default:
      return 4;
  }
}

}  // namespace kr
