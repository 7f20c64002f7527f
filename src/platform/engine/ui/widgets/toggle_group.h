#pragma once

#include "platform/engine/ui/canvas/ui_behaviour.h"

namespace kr {

class Toggle;

/// Keeps at most one of the enabled toggles that name it turned on.
class ToggleGroup : public Extends<ToggleGroup, UIBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.ToggleGroup", Module::EngineUI);
  static void Reflect(MemberTable& members);

  std::vector<Ref<Toggle>> toggles() const;
  /// The one that is on, or null.
  Ref<Toggle> activeToggle() const;
  void TurnAllOff(bool notify);

  /// Whether the toggle that is on can be turned off other than by turning on another.
  bool allowSwitchOff = false;
};

}  // namespace kr
