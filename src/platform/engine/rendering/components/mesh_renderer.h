#pragma once

#include "platform/engine/rendering/components/renderer.h"

namespace kr {

/// Draws the mesh of the mesh filter on the same object.
class MeshRenderer : public Extends<MeshRenderer, Renderer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.MeshRenderer", Module::Engine);

  /// Moves the meshes of all mesh renderers in a hierarchy into one, which saves changing meshes
  /// between their draws. From then on they move with the root only. Each keeps its own materials
  /// and can still be disabled; one whose filter gets another mesh leaves the batch.
  static void CombineStatic(const Ref<GameObject>& root);
  bool isPartOfStaticBatch() const;

  Bounds localBounds() const override;
  void CollectDraws(DrawList& draws) override;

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
  void CollectBatchedDraws(DrawList& draws) const;

  StaticBatch batch_;
};

}  // namespace kr
