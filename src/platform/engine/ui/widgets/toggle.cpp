/*
 * Holds an on/off state that clicks and submits flip, shows it through the check mark and keeps it
 * exclusive within a group. Input and the public setters pass through Set, which may refuse to
 * turn off; Turn changes the state without asking the group. Enabled toggles stand in a shared
 * list, where the group finds its members.
 */
#include "platform/engine/ui/widgets/toggle.h"

#include "base/members.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/ui/graphics/graphic.h"
#include "platform/engine/ui/widgets/toggle_group.h"

namespace kr {

void Toggle::Reflect(MemberTable& members) {
  members.Field<&Toggle::isOn_>("isOn");
  members.Field<&Toggle::checkMark_>("checkMark");
  members.Field<&Toggle::group_>("group");
  members.Field<&Toggle::toggleTransition>("toggleTransition");
  members.Field<&Toggle::onValueChanged>("onValueChanged");
}

void Toggle::setCheckMark(const Ref<Graphic>& graphic) {
  checkMark_ = graphic;
  ShowCheckMark(0);
}

void Toggle::setGroup(const Ref<ToggleGroup>& group) {
  group_ = group;
  TurnOthersOff(/*notify=*/true);
}

void Toggle::OnPointerClick(const Ref<PointerEventData>& event) {
  if (Accepts(event)) setIsOn(!isOn_);
}

void Toggle::OnSubmit(const Ref<EventData>&) {
  if (IsUsable()) setIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Super::OnEnable();
  EnabledList<Toggle>::Add(this);
  ShowCheckMark(0);
  TurnOthersOff(/*notify=*/true);
}

void Toggle::OnDisable() {
  EnabledList<Toggle>::Remove(this);
  Super::OnDisable();
}

bool Toggle::IsGrouped() const {
  return IsActive() && group_ && group_->IsActive();
}

void Toggle::Set(bool on, bool notify) {
  // Without this, clicking the toggle that is on would leave the group with none.
  if (!on && IsGrouped() && !group_->allowSwitchOff) return;
  Turn(on, notify);
}

void Toggle::Turn(bool on, bool notify) {
  // Members already off stop here, so TurnOthersOff can call this on each without stray fades or
  // events.
  if (!Change(isOn_, on)) return;
  ShowCheckMark(toggleTransition == Transition::Fade ? colors().fadeDuration : 0);
  TurnOthersOff(notify);
  // Reads isOn_ again instead of passing `on`, since listeners of the toggles just turned off may
  // have changed it.
  if (notify) RaiseEvent(onValueChanged, isOn_);
}

void Toggle::TurnOthersOff(bool notify) {
  if (!isOn_ || !IsGrouped()) return;
  for (const Ref<Toggle>& other : group_->toggles()) {
    // A listener may have turned another one on, which then stands.
    if (other != this && isOn_) other->Turn(false, notify);
  }
}

void Toggle::ShowCheckMark(float duration) {
  if (checkMark_) checkMark_->FadeAlpha(isOn_ ? 1 : 0, duration);
}

}  // namespace kr
