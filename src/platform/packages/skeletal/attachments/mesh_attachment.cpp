/*
 * Places a mesh's vertices on its atlas page and lets it borrow another mesh's geometry while
 * keeping its own image and area.
 */
#include "platform/packages/skeletal/attachments/mesh_attachment.h"

#include "platform/packages/skeletal/attachments/point_array.h"

namespace kr::skeletal {

void MeshAttachment::RecomputeTextureCoordinates() {
  const PointArray inImage(regionTextureCoordinates);
  // An array of the right length is written in place, so others that hold it see the new values.
  if (!textureCoordinates || textureCoordinates.length() != 2 * inImage.count()) {
    textureCoordinates = Array<float>::OfLength(2 * inImage.count());
  }
  const PointArray onPage(textureCoordinates);
  for (int i = 0; i < inImage.count(); ++i) {
    // The stored points refer to the untrimmed image but the area covers only the kept part, so
    // the margins come off first.
    onPage.Set(i, area.Locate(image.WholeToKept(inImage[i])));
  }
}

bool MeshAttachment::TakesDeformOf(const Ref<VertexAttachment>& source) const {
  // Only the direct parent counts. The null test keeps a mesh without a parent from matching a
  // null source.
  return source == this || (inheritDeform && parentMesh_ && parentMesh_ == source);
}

void MeshAttachment::setParentMesh(const Ref<MeshAttachment>& parent) {
  // Walking up from the new parent finds a cycle before anything is changed.
  for (const MeshAttachment* each = parent.get(); each; each = each->parentMesh_.get()) {
    if (each == this) throw ArgumentException("A mesh cannot be its own ancestor.");
  }
  parentMesh_ = parent;
  // Removing the parent leaves the geometry taken from it in place.
  if (!parent) return;

  // Judged by this mesh's own uses, unless the parent's was given: a script may reshape it.
  setBoneIndices(parent->boneIndices(), parent->givenInfluences());
  vertexValues = parent->vertexValues;
  worldVertexLength = parent->worldVertexLength;
  regionTextureCoordinates = parent->regionTextureCoordinates;
  triangles = parent->triangles;
  hullLength = parent->hullLength;
  edges = parent->edges;
  width = parent->width;
  height = parent->height;
}

}  // namespace kr::skeletal
