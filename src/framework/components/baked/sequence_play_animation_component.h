#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class BakedAnimationPlayer;

/// Plays a queue of baked clips round and round, each for a number of its runs.
class SequencePlayAnimationComponent
    : public Extends<SequencePlayAnimationComponent, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("SequencePlayAnimationComponent", Module::Framework);
  static void Reflect(MemberTable& members);

  void Start() override { SwitchTo(0); }
  void Update() override;

  Ref<BakedAnimationPlayer> player;
  Array<String> animationQueue;
  float cyclePerAction = 6;

 private:
  void SwitchTo(int index);

  int index_ = -1;
  float elapsed_ = 0;
  float duration_ = 0;
};

}  // namespace kr
