#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Animator;

/// Starts animators at random points whenever it is enabled, so that copies do not move in step.
class AnimatorRandomPlayer : public Extends<AnimatorRandomPlayer, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("AnimatorRandomPlayer", Module::Framework);
  static void Reflect(MemberTable& members);

  void OnEnable() override;

  Array<Ref<Animator>> anis;
  /// One for each animator. An empty or missing name means the state that it is in.
  Array<String> stateNames;
};

}  // namespace kr
