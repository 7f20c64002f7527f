/*
 * Answers the default source's axis and button queries from the keyboard, and finds the components
 * that an input module works with on its own object.
 */
#include "platform/engine/ui/events/input_module.h"

#include "platform/engine/ui/canvas/hierarchy.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/events/input_source.h"

namespace kr {

float InputSource::GetAxisRaw(const String& axis) const {
  // Opposite keys cancel out: Right and Left held together give 1 - 1 = 0.
  const auto held = [](KeyCode key) { return Input::IsKeyHeld(key) ? 1.f : 0.f; };
  if (axis.text() == "Horizontal") return held(KeyCode::Right) - held(KeyCode::Left);
  if (axis.text() == "Vertical") return held(KeyCode::Up) - held(KeyCode::Down);
  return 0;
}

bool InputSource::GetButtonDown(const String& button) const {
  // Asks the virtual WasKeyPressed, so a derived source that supplies its own keys supplies the
  // buttons too.
  if (button.text() == "Submit") return WasKeyPressed(KeyCode::Enter);
  if (button.text() == "Cancel") return WasKeyPressed(KeyCode::Escape);
  return false;
}

Ref<InputSource> InputModule::source() {
  // Tested first, so that no source component is added to the object while an override is set.
  if (inputOverride) return inputOverride;
  return gameObject()->GetOrAddComponent<InputSource>();
}

String InputModule::ToString() const {
  return String(GetType().name());
}

Ref<EventSystem> InputModule::eventSystem() const {
  return gameObject()->GetComponent<EventSystem>();
}

}  // namespace kr
