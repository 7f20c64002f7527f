#pragma once

#include "base/array.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Material;
class Renderer;

/// Swaps the materials of some renderers with a second set, and back.
class ModelMaterialReplaceComponent
    : public Extends<ModelMaterialReplaceComponent, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("ModelMaterialReplaceComponent", Module::Framework);
  static void Reflect(MemberTable& members);

  /// A renderer, and whichever of its two sets it is not using.
  class ModelRendererGroup : public Extends<ModelRendererGroup> {
   public:
    static constexpr TypeDecl kType =
        DeclareClass("ModelMaterialReplaceComponent+ModelRendererGroup", Module::Framework);
    static void Reflect(MemberTable& members);

    Ref<Renderer> renderer;
    Array<Ref<Material>> replaceMaterials;
  };

  void ExchangeMaterial(bool useReplacement);

  Array<Ref<ModelRendererGroup>> renderers;

 private:
  bool inReplacement_ = false;
};

}  // namespace kr
