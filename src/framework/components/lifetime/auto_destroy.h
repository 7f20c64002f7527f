#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Gives its scene object back to the resource facade some seconds of real time after it starts.
class AutoDestroy : public Extends<AutoDestroy, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("AutoDestroy", Module::Framework);
  static void Reflect(MemberTable& members);

  void Awake() override;
  void Start() override;
  void Update() override;

  float lifeTime = 1;

 private:
  double startTime_ = 0;
};

}  // namespace kr
