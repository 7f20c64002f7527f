/*
 * Turns the pointer events of one item into actions that carry its game object, and remembers
 * whether it is pressed. Callers obtain the listener through Get and put their handlers into the
 * public actions.
 */
#pragma once

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/events/event_handlers.h"
#include "platform/engine/ui/events/pointer_event_data.h"

namespace kr::scroll_view {

/// Hands the presses and clicks on an item to handlers, and leaves its drags to the view.
class ClickListener : public Extends<ClickListener, Behaviour, IPointerClickHandler,
                                     IPointerDownHandler, IPointerUpHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScrollView.ClickListener", Module::Framework);
  using Handler = Action<Ref<GameObject>>;

  static Ref<ClickListener> Get(GameObject& object) {
    return object.GetOrAddComponent<ClickListener>();
  }

  void OnPointerClick(const Ref<PointerEventData>& event) override {
    (event->clickCount == 2 ? doubleClicked : clicked).Raise(gameObject());
  }
  void OnPointerDown(const Ref<PointerEventData>&) override {
    // Set before the handlers run, so they see the new state in isPressed.
    pressed_ = true;
    wentDown.Raise(gameObject());
  }
  void OnPointerUp(const Ref<PointerEventData>&) override {
    pressed_ = false;
    wentUp.Raise(gameObject());
  }

  bool isPressed() const { return pressed_; }

  Handler clicked;
  Handler doubleClicked;
  Handler wentDown;
  Handler wentUp;

 protected:
  void DropReferences() override {
    // Handlers can hold references to other objects, so they are let go here.
    clicked = doubleClicked = wentDown = wentUp = nullptr;
    Super::DropReferences();
  }

 private:
  bool pressed_ = false;
};

}  // namespace kr::scroll_view
