#pragma once

#include "platform/engine/scene/behaviour.h"

namespace kr {

/// Marks an object as solid. The engine has no physics, so all that it has is its enabled flag.
class Collider : public Extends<Collider, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Collider", Module::Engine);
};

}  // namespace kr
