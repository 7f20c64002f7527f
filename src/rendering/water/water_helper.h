#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// In an editor, turns two angles into the light and wave directions of its water material.
class WaterHelper : public Extends<WaterHelper, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.WaterHelper", Module::Rendering);
  static void Reflect(MemberTable& members);

  void Update() override;

  // Both in degrees.
  float specLightDirYDegree = 0;
  float waveDirection = 0;
};

}  // namespace kr
