#pragma once

#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/component.h"

namespace kr {

/// Holds the mesh that the mesh renderer on the same object draws.
class MeshFilter : public Extends<MeshFilter, Component> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.MeshFilter", Module::Engine);
  static void Reflect(MemberTable& members);

  const Ref<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(const Ref<Mesh>& mesh) { mesh_ = mesh; }

  /// Replaces a shared mesh by a copy that is this filter's own, once. Never null.
  const Ref<Mesh>& mesh();
  void setMesh(const Ref<Mesh>& mesh);

 private:
  Ref<Mesh> mesh_;
  int ownMeshId_ = 0;
};

}  // namespace kr
