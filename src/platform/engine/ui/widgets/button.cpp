/*
 * Turns an accepted pointer click, or a submit while the button is usable, into one raising of
 * `onClick`.
 */
#include "platform/engine/ui/widgets/button.h"

#include "base/members.h"

namespace kr {

void Button::Reflect(MemberTable& members) {
  members.Field<&Button::onClick>("onClick");
}

void Button::OnPointerClick(const Ref<PointerEventData>& event) {
  if (Accepts(event)) RaiseEvent(onClick);
}

void Button::OnSubmit(const Ref<EventData>&) {
  if (IsUsable()) RaiseEvent(onClick);
}

}  // namespace kr
