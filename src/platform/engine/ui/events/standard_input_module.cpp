/*
 * Turns one frame of input into events: first the keys, which go to the selected object, then the
 * touches, then the mouse. Touches and mouse buttons are each located as a pointer and then taken
 * through press, drag and release in that order by the base class. The mouse buttons are separate
 * pointers that share one raycast.
 */
#include "platform/engine/ui/events/standard_input_module.h"

#include "platform/engine/ui/events/event_dispatch.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/events/input_source.h"

namespace kr {
namespace {

// Gives a single direction even when several arrows go down in one frame; the earlier test wins,
// so Left beats Up.
MoveDirection PressedArrow(const InputSource& input) {
  if (input.WasKeyPressed(KeyCode::Left)) return MoveDirection::Left;
  if (input.WasKeyPressed(KeyCode::Right)) return MoveDirection::Right;
  if (input.WasKeyPressed(KeyCode::Up)) return MoveDirection::Up;
  if (input.WasKeyPressed(KeyCode::Down)) return MoveDirection::Down;
  return MoveDirection::None;
}

}  // namespace

// Any handler may switch this module off or destroy it, hence the tests between the steps.
void StandardInputModule::Process() {
  const Ref<EventSystem> system = eventSystem();
  if (!system) return;
  const Ref<InputSource> input = source();
  ProcessKeys(*input, system);
  for (int i = 0; IsActive() && i < input->touchCount(); ++i) ProcessTouch(input->GetTouch(i));
  if (IsActive() && input->mousePresent()) ProcessMouse(*input);
}

void StandardInputModule::ProcessKeys(const InputSource& input, const Ref<EventSystem>& system) {
  if (!system->selectedObject()) return;
  const auto event = New<AxisEventData>(system);
  const auto send = [&](EventKind kind) {
    // Asks for the selection anew each time, since a handler may change it: if Move selects a
    // neighbour, a Submit in the same frame goes to that neighbour.
    EventDispatch::Execute(system->selectedObject(), kind, event);
  };

  send(EventKind::UpdateSelected);
  // An object that uses the UpdateSelected event keeps the arrows, Enter and Escape from acting as
  // navigation, as a text field needs while it is typed in.
  if (event->used() || !system->keyboardNavigation) return;
  event->direction = PressedArrow(input);
  if (event->direction != MoveDirection::None) send(EventKind::Move);
  if (input.WasKeyPressed(KeyCode::Enter)) send(EventKind::Submit);
  if (input.WasKeyPressed(KeyCode::Escape)) send(EventKind::Cancel);
}

void StandardInputModule::ProcessTouch(const Touch& touch) {
  const Ref<PointerEventData> pointer = Locate(touch.fingerId, touch.position);
  pointer->pressure = touch.pressure;
  pointer->radius = {touch.radius, touch.radius};
  pointer->altitudeAngle = touch.altitudeAngle;
  pointer->azimuthAngle = touch.azimuthAngle;
  SendHover(pointer);
  if (touch.phase == TouchPhase::Began) SendPress(pointer);
  SendDrag(pointer);
  if (touch.phase == TouchPhase::Ended) SendRelease(pointer);
  // After an ended touch the press is already released, and only the exits are left to send. A
  // touch that is over in another way has its press ended here, without a click.
  if (touch.isOver()) Remove(pointer);
}

void StandardInputModule::ProcessMouse(const InputSource& input) {
  const Ref<PointerEventData> left = Locate(-1, input.mousePosition());
  // Only the left button's pointer hovers, so that enter and exit come once for the mouse and not
  // once per button.
  SendHover(left);
  left->scrollDelta = input.scrollDelta();
  if (left->scrollDelta != Vector2()) {
    EventDispatch::ExecuteUpwards(left->currentRaycast.gameObject, EventKind::Scroll, left);
  }

  for (int button = 0; IsActive() && button < Input::kMouseButtonCount; ++button) {
    // Button 1 becomes pointer -2 and button 2 becomes -3; both take the left pointer's position
    // and raycast.
    const Ref<PointerEventData> pointer = button == 0 ? left : LocateLike(-1 - button, *left);
    pointer->button = static_cast<PointerButton>(button);
    if (input.WasMouseButtonPressed(button)) SendPress(pointer);
    SendDrag(pointer);
    // Comes after the press, so a button pressed and released within one frame still clicks.
    if (input.WasMouseButtonReleased(button)) SendRelease(pointer);
  }
}

}  // namespace kr
