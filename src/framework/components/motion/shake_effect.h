#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Camera;

/// An authored camera shake, started by enabling it or on demand.
class ShakeEffect : public Extends<ShakeEffect, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ShakeEffect", Module::Framework);
  static void Reflect(MemberTable& members);

  void Shake();

  void OnEnable() override;

  float time = 1;
  float amountX = 1;
  float amountY = 1;
  float amountZ = 1;
  float delay = 0;
  Ref<Camera> shakeCamera;
  bool autoShake = true;
};

}  // namespace kr
