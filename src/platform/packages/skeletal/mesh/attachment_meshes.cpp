/*
 * Builds a mesh from a single attachment, with points relative to the bone of its slot. Points
 * that are already local go straight into the mesh. Those of a weighted mesh are first posed on a
 * fresh skeleton in its setup pose and then brought back from world space, so the result does not
 * depend on any live skeleton's pose.
 */
#include "platform/packages/skeletal/mesh/attachment_meshes.h"

#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/packages/skeletal/mesh/slot_image.h"
#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

// Replaces the mesh's whole content. The mesh is cleared first, and vertices go in before
// triangles, which refer to them by index. Each vertex gets the attachment's tint alone, as no
// slot colour plays a part here.
void Fill(Mesh& mesh, const Attachment& attachment, const PointArray& points) {
  const SlotImage image = *SlotImage::Of(&attachment);
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  for (int i = 0; i < image.vertexCount(); ++i) {
    positions.push_back({points[i].x, points[i].y, 0});
    uvs.push_back(image.textureCoordinates[i]);
  }
  mesh.Clear();
  mesh.setName(attachment.name());
  mesh.SetVertices(positions);
  mesh.SetUvs(0, uvs);
  mesh.SetColors(std::vector(positions.size(), Color32::From(image.image.tint)));
  mesh.SetTriangles(image.triangles);
}

// Returns the first slot found if several hold the attachment, so the order of the skins decides.
Ref<Slot> SlotThatHolds(const Skeleton& skeleton, const Ref<MeshAttachment>& attachment) {
  for (const Ref<Skin>& skin : skeleton.data()->skins->view()) {
    for (const auto& [key, held] : skin->table) {
      if (held == attachment) return skeleton.slots[key.slotIndex()];
    }
  }
  return nullptr;
}

Array<float> WeightedPoints(const Ref<MeshAttachment>& attachment, const Ref<SkeletonData>& data) {
  const Ref<Skeleton> skeleton = New<Skeleton>(data);
  const Ref<Slot> holder = SlotThatHolds(*skeleton, attachment);
  attachment->CheckLayout();
  const auto values = Array<float>::OfLength(attachment->worldVertexLength);
  attachment->WriteWorldVertices(holder ? holder : skeleton->slots[0], values);

  // Undoes the holder's bone: with that bone at (10, 0) and unrotated, the world point (12, 3)
  // becomes (2, 3). Without a holder this is the identity.
  const Affine toLocal = holder ? holder->bone()->world().Inverse() : Affine();
  const PointArray points(values);
  // `points` is a view of `values`, so this rewrites in place the array that is returned.
  for (int i = 0; i < points.count(); ++i) points.Set(i, toLocal.MapPoint(points[i]));
  return values;
}

}  // namespace

void FillLocalMesh(const Ref<Mesh>& mesh, const Ref<RegionAttachment>& region) {
  Fill(*Required(mesh, "mesh"), *region, PointArray(region->offsets));
}

void FillLocalMesh(const Ref<Mesh>& mesh, const Ref<MeshAttachment>& attachment,
                   const Ref<SkeletonData>& data) {
  const Array<float> values =
      attachment->boneIndices() ? WeightedPoints(attachment, data) : attachment->vertexValues;
  Fill(*Required(mesh, "mesh"), *attachment, PointArray(values));
}

}  // namespace kr::skeletal
