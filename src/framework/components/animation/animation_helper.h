#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Plays clips of its object's clip player one after another, a while after each enabling.
class AnimationHelper : public Extends<AnimationHelper, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("AnimationHelper", Module::Framework);
  static void Reflect(MemberTable& members);

  void OnEnable() override { StartRoutine(PlayStates()); }

  Array<String> states;
  float delayTime = 1;

 private:
  Routine PlayStates();
};

}  // namespace kr
