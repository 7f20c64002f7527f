#pragma once

#include "base/array.h"
#include "base/list.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Renderer;
class Shader;

/// Gives the renderers of its hierarchy another shader, and their own back.
class MaterialShaderChanger : public Extends<MaterialShaderChanger, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("MaterialShaderChanger", Module::Framework);
  static void Reflect(MemberTable& members);

  void Awake() override;

  void Replace();
  void Reset();

  Array<Ref<Renderer>> renderers;
  Ref<Shader> newShader;
  ListRef<Ref<Shader>> oldShaders = New<List<Ref<Shader>>>();

 private:
  /// Whose each of `oldShaders` is; null before the first `Replace`.
  Array<Ref<Renderer>> replaced_;
};

}  // namespace kr
