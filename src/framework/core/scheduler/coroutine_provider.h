#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// The component on which the framework starts routines that belong to no object of the scene.
class CoroutineProvider final : public Extends<CoroutineProvider, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("CoroutineProvider", Module::Framework);

  /// Made on first use, and again after it has been destroyed. It survives scene loads.
  static Ref<CoroutineProvider> instance();
};

}  // namespace kr
