#pragma once

#include <vector>

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class ParticleRenderer;
class ParticleSystem;

/// Scales an effect and the sizes of its particles when it starts.
class ScaleParticles : public Extends<ScaleParticles, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScaleParticles", Module::Framework);
  static void Reflect(MemberTable& members);

  void Awake() override;
  void Start() override;

  float scaleSize = 1;

 private:
  /// What one system had when this woke.
  struct InitialSizes {
    Ref<ParticleSystem> system;
    Ref<ParticleRenderer> renderer;
    float startSize = 0;
    float lengthScale = 0;
    float velocityScale = 0;
  };

  std::vector<InitialSizes> initialSizes_;
};

}  // namespace kr
