#pragma once

#include "platform/packages/skeletal/attachments/attachment_image.h"
#include "platform/packages/skeletal/attachments/vertex_attachment.h"

namespace kr::skeletal {

/// An image stretched over triangles.
class MeshAttachment : public Extends<MeshAttachment, VertexAttachment> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.MeshAttachment", Module::Game);

  explicit MeshAttachment(String name) : Extends(std::move(name)) {}

  /// Maps `regionTextureCoordinates` into `area`.
  void RecomputeTextureCoordinates();
  bool TakesDeformOf(const Ref<VertexAttachment>& source) const override;

  /// A mesh with a parent is another image on the same geometry: setting it shares the parent's
  /// arrays. A mesh cannot be its own ancestor.
  const Ref<MeshAttachment>& parentMesh() const { return parentMesh_; }
  void setParentMesh(const Ref<MeshAttachment>& parent);

  /// Each vertex's place in the untrimmed image, whose top left is (0, 0).
  Array<float> regionTextureCoordinates;
  /// Each vertex's place on the atlas page.
  Array<float> textureCoordinates;
  Array<int> triangles;
  AttachmentImage image;
  PageArea area;
  /// Whether deformations of the parent mesh move this one too.
  bool inheritDeform = false;

  // What the authoring tool noted about the mesh.
  int hullLength = 0;
  Array<int> edges;
  float width = 0;
  float height = 0;

 private:
  Ref<MeshAttachment> parentMesh_;
};

}  // namespace kr::skeletal
