#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Hides another scene object whenever it is enabled, and shows it again after a delay.
class DelayShowTargetGameObject : public Extends<DelayShowTargetGameObject, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("DelayShowTargetGameObject", Module::Framework);
  static void Reflect(MemberTable& members);

  void OnEnable() override;
  void OnDisable() override { CancelAllCalls(); }

  Ref<GameObject> go;
  float delayTime = 1;

 private:
  void Show();
};

}  // namespace kr
