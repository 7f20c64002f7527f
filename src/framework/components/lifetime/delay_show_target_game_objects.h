#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Hides other scene objects whenever it is enabled, and shows them again after a delay.
class DelayShowTargetGameObjects : public Extends<DelayShowTargetGameObjects, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("DelayShowTargetGameObjects", Module::Framework);
  static void Reflect(MemberTable& members);

  void OnEnable() override;
  void OnDisable() override { CancelAllCalls(); }

  Array<Ref<GameObject>> gos;
  float delayTime = 1;

 private:
  void Show() { SetTargetsActive(true); }
  void SetTargetsActive(bool active);
};

}  // namespace kr
