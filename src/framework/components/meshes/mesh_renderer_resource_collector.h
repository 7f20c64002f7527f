#pragma once

#include "base/array.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Material;
class Mesh;
class MeshRenderer;

/// Holds the materials and meshes of the renderers below it, each once, and hands them out when it
/// starts.
class MeshRendererResourceCollector
    : public Extends<MeshRendererResourceCollector, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("MeshRendererResourceCollector", Module::Framework);
  static void Reflect(MemberTable& members);

  void Start() override;

  Array<Ref<MeshRenderer>> renderers;
  /// For each renderer, an index into `materials` and one into `meshes`.
  Array<int> materialIndexArr;
  Array<int> meshIndexArr;
  Array<Ref<Material>> materials;
  Array<Ref<Mesh>> meshes;

 private:
  /// Takes them away from the renderers. Authoring tools call it by name.
  void CollectResource();
};

}  // namespace kr
