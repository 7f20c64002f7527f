/*
 * Small UI components that turn a state into what is shown or can be touched: a tab tinted by its
 * toggle, a check mark, an object that follows a toggle, and a layer that can stop taking the
 * pointer. The tab subscribes to its toggle in Start and unsubscribes in OnDestroy with the same
 * stored callback. The layer looks up its raycaster once in Awake, and setInteractive acts on that
 * one.
 */
#include "framework/components/ui/switches.h"

#include "base/members.h"
#include "platform/engine/services/log.h"

namespace kr {

void TabComponent::Reflect(MemberTable& members) {
  members.Field<&TabComponent::toggle>("toggle");
  members.Field<&TabComponent::label>("label");
  members.Field<&TabComponent::icon>("icon");
  members.Field<&TabComponent::selectedColor>("selectedColor");
  members.Field<&TabComponent::unselectedColor>("unselectedColor");
  members.Field<&TabComponent::redLabel>("redLabel");
}

void TabComponent::SetNewNum(int count) {
  if (!redLabel) return;
  redLabel->gameObject()->SetActive(count > 0);
  redLabel->setText(std::to_string(std::min(count, 99)));
}

void TabComponent::Start() {
  // The callback holds the tab weakly, so the toggle's event does not keep it alive; once the tab
  // is gone, Lock gives null and nothing happens.
  onToggled_ = [weak = WeakRef<TabComponent>(this)](bool) {
    if (const Ref<TabComponent> self = weak.Lock()) self->UpdateColors();
  };
  toggle->onValueChanged->AddListener(onToggled_);
  // The listener only hears later changes, so the first colours are set here.
  UpdateColors();
}

void TabComponent::OnDestroy() {
  if (toggle && toggle->onValueChanged) toggle->onValueChanged->RemoveListener(onToggled_);
}

void TabComponent::UpdateColors() {
  label->setColor(toggle->isOn() ? selectedColor : unselectedColor);
  if (icon) icon->setColor(label->color());
}

void CheckBox::Reflect(MemberTable& members) {
  members.Field<&CheckBox::fg>("fg");
}

void CheckBox::setSelected(bool selected) {
  // The exchange stores the new state and compares it with the old one, so the mark is touched
  // only on a change.
  if (std::exchange(selected_, selected) != selected && fg) fg->gameObject()->SetActive(selected);
}

void ToggleVisibilityAssistant::Reflect(MemberTable& members) {
  members.Field<&ToggleVisibilityAssistant::target>("target");
  members.Field<&ToggleVisibilityAssistant::invert>("invert");
}

void ToggleVisibilityAssistant::OnStateChange(const Ref<Toggle>& toggle) {
  // The comparison flips the state when `invert` is set: on with invert gives false, off with
  // invert gives true.
  if (target) Ref(target)->SetActive(toggle->isOn() != invert);
}

void OGUILayerComponent::Reflect(MemberTable& members) {
  members.Field<&OGUILayerComponent::rect>("rect");
}

void OGUILayerComponent::Awake() {
  if (!rect) {
    Log::Warning("The UI layer {} has no rect, so it cannot be made deaf to the pointer",
                 gameObject()->name().text());
    // `raycaster_` stays null here, so setInteractive does nothing and interactive() reads false.
    return;
  }
  raycaster_ = rect->GetComponent<GraphicRaycaster>();
}

void OGUILayerComponent::setInteractive(bool interactive) {
  if (raycaster_) raycaster_->setEnabled(interactive);
}

}  // namespace kr
