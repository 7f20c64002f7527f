#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Lets its scene object survive scene loads.
class DontDestroy : public Extends<DontDestroy, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("DontDestroy", Module::Framework);

  void Awake() override;
};

}  // namespace kr
