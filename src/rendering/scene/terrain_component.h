#pragma once

#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Exposes the ray-marching step count of its renderer's shared material: `step` is read from it
/// when the renderer is found, and written to it every frame from then on.
class TerrainComponent : public Extends<TerrainComponent, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.TerrainComponent", Module::Rendering);
  static void Reflect(MemberTable& members);

  void Update() override;

  int step = 5;

 private:
  Ref<Renderer> renderer_;
};

}  // namespace kr
