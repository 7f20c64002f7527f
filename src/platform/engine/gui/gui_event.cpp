#include "platform/engine/gui/gui_event.h"

#include "platform/engine/gui/gui_utility.h"
#include "platform/engine/input/input.h"

namespace kr {
namespace {

GuiEventKind KindOf(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) return GuiEventKind::PointerDown;
  const bool isOver = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
  return isOver ? GuiEventKind::PointerUp : GuiEventKind::PointerHeld;
}

GuiEventKind KindOfMouse() {
  if (Input::WasMouseButtonPressed(0)) return GuiEventKind::PointerDown;
  if (Input::WasMouseButtonReleased(0)) return GuiEventKind::PointerUp;
  return Input::IsMouseButtonHeld(0) ? GuiEventKind::PointerHeld : GuiEventKind::Idle;
}

}  // namespace

Ref<GuiEvent> GuiEvent::current() {
  const bool touched = Input::touchCount() > 0;
  const Ref<GuiEvent> event = New<GuiEvent>();
  event->kind = touched ? KindOf(Input::GetTouch(0)) : KindOfMouse();
  event->position =
      GuiUtility::ScreenToGuiPoint(touched ? Input::GetTouch(0).position : Input::mousePosition());
  event->scrollDelta = Input::scrollDelta();
  return event;
}

}  // namespace kr
