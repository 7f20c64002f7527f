#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Gives its object random world angles about the chosen axes whenever it is enabled.
class RandomRotate : public Extends<RandomRotate, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("RandomRotate", Module::FrameworkExt);
  static void Reflect(MemberTable& members);

  void OnEnable() override;

  bool xAxis = false;
  bool yAxis = false;
  bool zAxis = false;
  float minXAxis = 0;
  float maxXAxis = 0;
  float minYAxis = 0;
  float maxYAxis = 0;
  float minZAxis = 0;
  float maxZAxis = 0;
};

}  // namespace kr
