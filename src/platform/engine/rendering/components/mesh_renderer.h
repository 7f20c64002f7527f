#pragma once

#include "platform/engine/rendering/components/renderer.h"

namespace kr {

/// Draws the mesh of the mesh filter on the same object.
class MeshRenderer : public Extends<MeshRenderer, Renderer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.MeshRenderer", Module::Engine);

  Bounds localBounds() const override;
  void CollectDraws(DrawList& draws) override;

 private:
  Ref<Mesh> filteredMesh() const;
};

}  // namespace kr
