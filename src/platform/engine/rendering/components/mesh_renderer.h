#pragma once

#include "platform/engine/rendering/components/renderer.h"

namespace kr {

/// Draws the mesh of the mesh filter on the same object.
class MeshRenderer : public Extends<MeshRenderer, Renderer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.MeshRenderer", Module::Engine);
  static void Reflect(MemberTable& members);

  /// Moves the meshes of all mesh renderers in a hierarchy into one, which saves changing meshes
  /// between their draws. From then on they move with the root only. Each keeps its own materials
  /// and can still be disabled; one whose filter gets another mesh leaves the batch.
  static void CombineStatic(const Ref<GameObject>& root);
  bool isPartOfStaticBatch() const override;
  Ref<Transform> staticBatchRootTransform() const override;
  /// Where the renderer's sub-meshes begin in its static batch; 0 outside one.
  int subMeshStartIndex() const { return isPartOfStaticBatch() ? batch_.firstSubMesh : 0; }

  /// Attributes of this renderer's own that stand in for those of the filter's mesh when it is
  /// drawn, such as colours baked for one placed copy. Used only while both have as many
  /// vertices.
  Ref<Mesh> additionalVertexStreams;

 protected:
  Bounds ownLocalBounds() const override;
  void AddDraws(DrawList& draws) override;

 private:
  struct StaticBatch {
    Ref<Mesh> combined;
    WeakRef<Mesh> source;
    WeakRef<Transform> root;
    int firstSubMesh = 0;
    int subMeshCount = 0;
    Vector3 center;  ///< In the root's space.
  };

  Ref<Mesh> filteredMesh() const;
  /// The filter's mesh with the additional attributes, or the filter's mesh alone.
  Ref<Mesh> drawnMesh();
  void CollectBatchedDraws(DrawList& draws) const;

  StaticBatch batch_;
  Ref<Mesh> streamed_;
};

}  // namespace kr
