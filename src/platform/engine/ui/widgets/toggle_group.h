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
  bool AnyTogglesOn() const { return activeToggle() != nullptr; }
  std::vector<Ref<Toggle>> ActiveToggles() const;
  /// Turns the group's other toggles off. A toggle of another group is refused.
  void NotifyToggleOn(const Ref<Toggle>& toggle, bool notify);
  /// Leaves one toggle on at most, and one at least unless switching off is allowed.
  void EnsureValidState();
  /// Puts the toggle in this group, or takes it out if it is in this one.
  void RegisterToggle(const Ref<Toggle>& toggle);
  void UnregisterToggle(const Ref<Toggle>& toggle);

  /// Whether the toggle that is on can be turned off other than by turning on another.
  bool allowSwitchOff = false;
};

}  // namespace kr
