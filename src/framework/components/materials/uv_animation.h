#pragma once

#include "platform/engine/math/vector4.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Renderer;

/// Scrolls the main texture of its object's renderer.
class UVAnimation : public Extends<UVAnimation, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("UVAnimation", Module::Framework);
  static void Reflect(MemberTable& members);

  void Start() override;
  void Update() override;

  /// In texture sizes a second.
  float x1speed = 0;
  float y1speed = 0;
  float tilingX = 1;
  float tilingY = 1;

 private:
  Vector4 tilingAndOffset_;
  Ref<Renderer> renderer_;
};

}  // namespace kr
