/*
 * Works out a group's members afresh on each call, by filtering the shared list of enabled toggles
 * for those that name this group. It stores no membership, and disabled toggles do not count. Its
 * changes go through Toggle::Turn, which skips the refusal in Toggle::Set.
 */
#include "platform/engine/ui/widgets/toggle_group.h"

#include "base/members.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/ui/widgets/toggle.h"

namespace kr {

void ToggleGroup::Reflect(MemberTable& members) {
  members.Field<&ToggleGroup::allowSwitchOff>("allowSwitchOff");
}

std::vector<Ref<Toggle>> ToggleGroup::toggles() const {
  // A copy, so listeners can enable or disable toggles while a caller loops over the result.
  std::vector<Ref<Toggle>> toggles = EnabledList<Toggle>::All();
  std::erase_if(toggles, [&](const Ref<Toggle>& toggle) { return toggle->group() != this; });
  return toggles;
}

Ref<Toggle> ToggleGroup::activeToggle() const {
  for (const Ref<Toggle>& toggle : toggles()) {
    if (toggle->isOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::TurnAllOff(bool notify) {
  for (const Ref<Toggle>& toggle : toggles()) toggle->Turn(false, notify);
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
  std::vector<Ref<Toggle>> on = toggles();
  std::erase_if(on, [](const Ref<Toggle>& toggle) { return !toggle->isOn(); });
  return on;
}

void ToggleGroup::NotifyToggleOn(const Ref<Toggle>& toggle, bool notify) {
  if (!toggle || toggle->group() != this) {
    throw ArgumentException("The toggle is not in this group.");
  }
  // The toggle itself is left as it is, even if it is off.
  for (const Ref<Toggle>& other : toggles()) {
    if (other != toggle) other->Turn(false, notify);
  }
}

void ToggleGroup::EnsureValidState() {
  const std::vector<Ref<Toggle>> all = toggles();
  if (all.empty()) return;
  const std::vector<Ref<Toggle>> on = ActiveToggles();
  if (on.empty()) {
    if (!allowSwitchOff) all.front()->Turn(true, /*notify=*/true);
  } else {
    // The first in list order stays: with B and C on, C is turned off.
    NotifyToggleOn(on.front(), /*notify=*/true);
  }
}

void ToggleGroup::RegisterToggle(const Ref<Toggle>& toggle) {
  // If the toggle is on, setGroup also turns off the group's others.
  toggle->setGroup(this);
}

void ToggleGroup::UnregisterToggle(const Ref<Toggle>& toggle) {
  if (toggle->group() == this) toggle->setGroup(nullptr);
}

}  // namespace kr
