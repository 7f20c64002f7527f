#pragma once

#include "platform/engine/math/vector4.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Renderer;

/// Tells a renderer its place in the lightmaps, when it starts and whenever it is enabled.
class RendererLightmapParamSetter : public Extends<RendererLightmapParamSetter, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("RendererLightmapParamSetter", Module::Framework);
  static void Reflect(MemberTable& members);

  void Start() override { Apply(); }
  void OnEnable() override { Apply(); }

  Ref<Renderer> targetRenderer;
  int lightmapIndex = 0;
  /// Scale, then offset.
  Vector4 lightmapParam;

 private:
  void Apply() const;
};

}  // namespace kr
