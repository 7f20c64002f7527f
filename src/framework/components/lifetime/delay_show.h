#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Hides its scene object when it starts, and shows it again after a delay.
class DelayShow : public Extends<DelayShow, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("DelayShow", Module::Framework);
  static void Reflect(MemberTable& members);

  void Start() override;

  float delayTime = 1;

 private:
  void Show();
};

}  // namespace kr
