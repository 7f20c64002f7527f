#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class ParticleSystem;

/// Plays a particle system after a random delay whenever it is enabled.
class ParticleRandomPlay : public Extends<ParticleRandomPlay, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ParticleRandomPlay", Module::Framework);
  static void Reflect(MemberTable& members);

  void OnEnable() override;
  void OnDisable() override { CancelCall("Play"); }

  Ref<ParticleSystem> ps;
  float maxDelay = 0;

 private:
  void Play();
};

}  // namespace kr
