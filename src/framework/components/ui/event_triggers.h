#pragma once

#include "base/members.h"
#include "framework/components/ui/click_debouncer.h"
#include "framework/components/ui/ui_event_listener.h"
#include "platform/engine/scene/scripted_behaviour.h"
#include "platform/engine/ui/events/event_handlers.h"

namespace kr {

/// What all triggers share: the listeners, which each class shows to scripts under its own name.
template <class Self, class Shape, class... Handlers>
class GestureTrigger : public Extends<Self, ScriptedBehaviour, Handlers..., IEventTrigger<Shape>> {
 public:
  using Listener = Shape;
  using Event = const Ref<PointerEventData>&;

  /// The object's trigger of this class, added if it has none.
  static Ref<IEventTrigger<Shape>> Get(const Ref<GameObject>& go) {
    return go->template GetOrAddComponent<Self>();
  }

  void AddListener(const Shape& t) override { listeners += t; }
  void RemoveListener() override { listeners = nullptr; }
  void RemoveListener(const Shape& t) override { listeners -= t; }

  Shape listeners;

 protected:
  template <class... Arguments>
  void Notify(const Arguments&... arguments) const {
    if (listeners) listeners(this->gameObject(), arguments...);
  }

  void DropReferences() override {
    ScriptedBehaviour::DropReferences();
    listeners = nullptr;
  }
};

template <class Self, class Shape>
class DebouncedTrigger : public GestureTrigger<Self, Shape, IPointerClickHandler> {
 public:
  static void Reflect(MemberTable& members) {
    members.Field<&DebouncedTrigger::clickInterval>("clickInterval");
    members.Field<&DebouncedTrigger::messageDisabled>("messageDisabled");
  }

  float clickInterval = 0.1f;
  bool messageDisabled = false;

 protected:
  bool AcceptClick() {
    return !messageDisabled && this->listeners && debouncer_.Accept(clickInterval);
  }

 private:
  ClickDebouncer debouncer_;
};

template <class Self, class Handler>
using PassingTrigger = GestureTrigger<Self, UIEventListener::PointerEventDataDelegate, Handler>;

class ClickEventTrigger
    : public DebouncedTrigger<ClickEventTrigger, UIEventListener::VoidDelegate> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ClickEventTrigger", Module::Framework);
  void OnPointerClick(Event) override;
};

class ClickEventWithDataTrigger
    : public DebouncedTrigger<ClickEventWithDataTrigger,
                              UIEventListener::PointerEventDataDelegate> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ClickEventWithDataTrigger", Module::Framework);
  void OnPointerClick(Event event) override;
};

class DragBeginEventTrigger : public PassingTrigger<DragBeginEventTrigger, IBeginDragHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("DragBeginEventTrigger", Module::Framework);
  void OnBeginDrag(Event event) override { Notify(event); }
};

class DragEventTrigger : public PassingTrigger<DragEventTrigger, IDragHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("DragEventTrigger", Module::Framework);
  void OnDrag(Event event) override { Notify(event); }
};

class DragEndTrigger : public PassingTrigger<DragEndTrigger, IEndDragHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("DragEndTrigger", Module::Framework);
  void OnEndDrag(Event event) override { Notify(event); }
};

class PointDownEventTrigger : public PassingTrigger<PointDownEventTrigger, IPointerDownHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("PointDownEventTrigger", Module::Framework);
  void OnPointerDown(Event event) override { Notify(event); }
};

class PointUpEventTrigger : public PassingTrigger<PointUpEventTrigger, IPointerUpHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("PointUpEventTrigger", Module::Framework);
  void OnPointerUp(Event event) override { Notify(event); }
};

/// Says true for a press, and false for every release and every exit.
class PressEventTrigger
    : public GestureTrigger<PressEventTrigger, UIEventListener::BoolDelegate, IPointerDownHandler,
                            IPointerUpHandler, IPointerExitHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("PressEventTrigger", Module::Framework);
  void OnPointerDown(Event) override { Notify(true); }
  void OnPointerUp(Event) override { Notify(false); }
  void OnPointerExit(Event) override { Notify(false); }
};

/// Fires once when a press has lasted half a second of real time. The hold ends before the
/// listeners hear of it, not after: a listener that presses again then starts a new hold, which
/// ending it afterwards would lose.
class LongClickEventTrigger
    : public GestureTrigger<LongClickEventTrigger, UIEventListener::VoidDelegate,
                            IPointerDownHandler, IPointerUpHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("LongClickEventTrigger", Module::Framework);

  void OnPointerDown(Event) override { timer_ = 0.0f; }
  void OnPointerUp(Event) override { timer_.reset(); }
  void Update() override;

 private:
  static constexpr float kLongTime = 0.5f;

  std::optional<float> timer_;  // Runs while pressed.
};

/// Says true when a press has outlasted `longPressTime` of game time, and false when that press
/// ends or becomes a drag.
class LongPressEventTrigger
    : public GestureTrigger<LongPressEventTrigger, UIEventListener::BoolDelegate,
                            IPointerDownHandler, IPointerUpHandler, IBeginDragHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("LongPressEventTrigger", Module::Framework);
  static void Reflect(MemberTable& members);

  void OnPointerDown(Event) override;
  void OnPointerUp(Event) override { EndPress(); }
  void OnBeginDrag(Event) override { EndPress(); }
  void Update() override;
  void TriggerPress(bool isLongPress) { Notify(isLongPress); }

  float longPressTime = 0.2f;

 private:
  enum class State { Idle, Timing, Reported };

  void EndPress();

  State pressingState_ = State::Idle;
  float pressingTime_ = 0;
};

}  // namespace kr
