#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Puts its object's renderer out of step with the other waves.
class WaterWindWave : public Extends<WaterWindWave, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.WaterWindWave", Module::Rendering);
  static void Reflect(MemberTable& members);

  void Start() override;

  float timeOffset = 0;
  bool enableRandomTimeOffset = false;  ///< From 0 to 1, in place of `timeOffset`.
};

}  // namespace kr
