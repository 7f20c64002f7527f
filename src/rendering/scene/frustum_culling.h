#pragma once

#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Lets a mesh be culled by its vertices or, for one that its shader moves, practically never.
/// It works on the filter's own copy of the mesh.
class FrustumCulling : public Extends<FrustumCulling, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.FrustumCulling", Module::Rendering);
  static void Reflect(MemberTable& members);

  void OnStateChanged();
  Bounds bounds() const;

  void Start() override { OnStateChanged(); }

  Ref<MeshFilter> meshFilter;  ///< If null, the object's.
  bool enable = true;
  float sizeNotBeCulled = 1024;

 private:
  bool hasMesh() const { return meshFilter && meshFilter->sharedMesh(); }
};

}  // namespace kr
