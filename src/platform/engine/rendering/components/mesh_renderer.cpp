/*
 * Turns the filter's mesh into draws, either alone or as a part of a mesh combined under one root.
 * CombineStatic records in each renderer which sub-meshes are its own, and AddDraws uses that
 * record for as long as isPartOfStaticBatch holds.
 */
#include "platform/engine/rendering/components/mesh_renderer.h"

#include <algorithm>

#include "base/members.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/instance_ids.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

namespace {

bool IsAllTriangles(const Mesh& mesh) {
  for (int i = 0; i < mesh.subMeshCount(); ++i) {
    if (mesh.GetSubMesh(i).topology != MeshTopology::Triangles) return false;
  }
  // A mesh without sub-meshes is refused, so a batched renderer has at least one.
  return mesh.subMeshCount() > 0;
}

}  // namespace

void MeshRenderer::Reflect(MemberTable& members) {
  members.Field<&MeshRenderer::additionalVertexStreams>("additionalVertexStreams");
}

void MeshRenderer::CombineStatic(const Ref<GameObject>& root) {
  const Ref<Mesh> combined = New<Mesh>();
  const Matrix4x4 toRoot = root->transform()->worldToLocalMatrix();
  std::vector<CombineInstance> pieces;
  for (const Ref<MeshRenderer>& renderer : root->GetComponentsInChildren<MeshRenderer>(true)) {
    const Ref<Mesh> mesh = renderer->filteredMesh();
    if (!mesh || !IsAllTriangles(*mesh)) continue;

    const Matrix4x4 place = toRoot * renderer->transform()->localToWorldMatrix();
    // The number of pieces so far is this renderer's first sub-mesh, so it is read before its own
    // are added: meshes with 2 and 3 sub-meshes start at 0 and 2.
    renderer->batch_ = {.combined = combined,
                        .source = mesh,
                        .root = root->transform(),
                        .firstSubMesh = static_cast<int>(pieces.size()),
                        .subMeshCount = mesh->subMeshCount(),
                        .center = place.MultiplyPoint3x4(mesh->bounds().center)};
    for (int i = 0; i < mesh->subMeshCount(); ++i)
      pieces.push_back({InstanceIds::Of(mesh), i, place});
  }
  // The pieces must stay separate sub-meshes, in order, for the recorded numbers to hold.
  combined->CombineMeshes(pieces, false);
}

bool MeshRenderer::isPartOfStaticBatch() const {
  if (!batch_.combined || !batch_.root.Lock()) return false;
  const Ref<Mesh> mesh = filteredMesh();
  // Giving the filter another mesh takes the renderer out of the batch, as the combined copy no
  // longer shows what it holds.
  return mesh && mesh == batch_.source.Lock();
}

Ref<Transform> MeshRenderer::staticBatchRootTransform() const {
  return isPartOfStaticBatch() ? batch_.root.Lock() : nullptr;
}

Bounds MeshRenderer::ownLocalBounds() const {
  const Ref<Mesh> mesh = filteredMesh();
  return mesh ? mesh->bounds() : Bounds();
}

void MeshRenderer::AddDraws(DrawList& draws) {
  if (isPartOfStaticBatch()) return CollectBatchedDraws(draws);
  AddMeshDraws(draws, drawnMesh(), transform()->localToWorldMatrix());
}

Ref<Mesh> MeshRenderer::drawnMesh() {
  const Ref<Mesh> mesh = filteredMesh();
  const Ref<Mesh>& extra = additionalVertexStreams;
  if (!mesh || !extra || extra->vertexCount() != mesh->vertexCount()) return mesh;
  if (!streamed_) streamed_ = New<Mesh>();
  // Copying the mesh afresh on each call drops the attributes laid over it last time and leaves
  // the filter's mesh untouched.
  streamed_->Assign(*mesh);
  for (int i = 1; i < kVertexAttributeCount; ++i) {
    const VertexChannel& channel = extra->channel(VertexAttribute(i));
    if (!channel.empty())
      streamed_->SetAttribute<Vector4>(VertexAttribute(i), channel.As<Vector4>());
  }
  return streamed_;
}

Ref<Mesh> MeshRenderer::filteredMesh() const {
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh() : nullptr;
}

void MeshRenderer::CollectBatchedDraws(DrawList& draws) const {
  // The root is used without a test, so AddDraws must have checked isPartOfStaticBatch first. Its
  // matrix places the piece, so moving the renderer's own object has no effect here.
  DrawItem item = MakeDraw(batch_.combined, batch_.root.Lock()->localToWorldMatrix());
  item.sortPoint = item.matrix.MultiplyPoint3x4(batch_.center);
  for (int i = 0; i < materialCount(); ++i) {
    item.material = SharedMaterialAt(i);
    // Materials beyond the sub-meshes draw the last one again: with first 4, count 2 and three
    // materials, the sub-meshes are 4, 5 and 5.
    item.subMesh = batch_.firstSubMesh + std::min(i, batch_.subMeshCount - 1);
    draws.Add(item);
  }
}

}  // namespace kr
