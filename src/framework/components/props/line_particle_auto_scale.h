#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class LineRenderer;
class ParticleSystem;

/// Keeps a particle system's shape along a line of two points.
class LineParticleAutoScale : public Extends<LineParticleAutoScale, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("LineParticleAutoScale", Module::Framework);
  static void Reflect(MemberTable& members);

  void Update() override;

  Ref<LineRenderer> targetLine;
  Ref<ParticleSystem> targetParticle;
};

}  // namespace kr
