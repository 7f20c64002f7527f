#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class ParticleSystem;

/// Tells the scripts an effect's particle system and how long it lasts.
class ParticleController : public Extends<ParticleController, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ParticleController", Module::Framework);
  static void Reflect(MemberTable& members);

  Ref<ParticleSystem> particle;
  float duration = 0;
};

}  // namespace kr
