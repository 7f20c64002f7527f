#include "platform/engine/ui/widgets/toggle_group.h"

#include "base/members.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/ui/widgets/toggle.h"

namespace kr {

void ToggleGroup::Reflect(MemberTable& members) {
  members.Field<&ToggleGroup::allowSwitchOff>("allowSwitchOff");
}

std::vector<Ref<Toggle>> ToggleGroup::toggles() const {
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

}  // namespace kr
