#pragma once

#include "platform/engine/ui/canvas/ui_behaviour.h"
#include "platform/engine/ui/graphics/vertex_builder.h"

namespace kr {

class Graphic;

/// Changes the triangles of the graphic on its object each time that they are built.
class MeshEffect : public Extends<MeshEffect, UIBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("Engine.UI.MeshEffect", Module::EngineUI);

  virtual void Modify(const Ref<VertexBuilder>& geometry) = 0;
  /// The same for a mesh.
  void ModifyMesh(const Ref<Mesh>& mesh);
  /// The graphic on its object whose triangles it changes, or null.
  Ref<Graphic> graphic() const;

 protected:
  void OnEnable() override { SetGraphicDirty(); }
  void OnDisable() override { SetGraphicDirty(); }
  void SetGraphicDirty() const;
};

}  // namespace kr
