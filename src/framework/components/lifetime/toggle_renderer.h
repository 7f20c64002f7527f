#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Renderer;

/// Switches a renderer on and off.
class ToggleRenderer : public Extends<ToggleRenderer, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ToggleRenderer", Module::Framework);
  static void Reflect(MemberTable& members);

  void Toggle();

  Ref<Renderer> target;
};

}  // namespace kr
