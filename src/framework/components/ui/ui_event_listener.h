#pragma once

#include "platform/engine/input/key_code.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/events/pointer_event_data.h"

namespace kr {

/// A component that calls listeners of one shape for one gesture.
template <class Shape>
class IEventTrigger : public Interface<IEventTrigger<Shape>> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("IEventTrigger", Module::Framework);

  virtual void AddListener(const Shape& t) = 0;
  /// Removes them all.
  virtual void RemoveListener() = 0;
  virtual void RemoveListener(const Shape& t) = 0;
};

/// Finds the trigger of a gesture on a scene object, adding it if there is none.
class UIEventListener : public Extends<UIEventListener> {
 public:
  static constexpr TypeDecl kType = DeclareClass("UIEventListener", Module::Framework);

  /// A listener's first argument is the object that carries the trigger.
  template <FixedName Name, class... More>
  using Shape = NamedDelegate<Name, Module::Framework, void(Ref<GameObject>, More...)>;

  using VoidDelegate = Shape<"UIEventListener+VoidDelegate">;
  using BoolDelegate = Shape<"UIEventListener+BoolDelegate", bool>;
  using FloatDelegate = Shape<"UIEventListener+FloatDelegate", float>;
  using VectorDelegate = Shape<"UIEventListener+VectorDelegate", Vector2>;
  using ObjectDelegate = Shape<"UIEventListener+ObjectDelegate", Ref<GameObject>>;
  using KeyCodeDelegate = Shape<"UIEventListener+KeyCodeDelegate", KeyCode>;
  using PointerEventDataDelegate =
      Shape<"UIEventListener+PointerEventDataDelegate", Ref<PointerEventData>>;

  using DataTrigger = Ref<IEventTrigger<PointerEventDataDelegate>>;
  static DataTrigger OnDrag(const Ref<GameObject>& go);
  static DataTrigger OnPointerDown(const Ref<GameObject>& go);
  static DataTrigger OnPointerUp(const Ref<GameObject>& go);
  static DataTrigger OnDragBegin(const Ref<GameObject>& go);
  static DataTrigger OnDragEnd(const Ref<GameObject>& go);
  static DataTrigger OnClickWithEventData(const Ref<GameObject>& go);
  static Ref<IEventTrigger<VoidDelegate>> OnClick(const Ref<GameObject>& go);
  static Ref<IEventTrigger<VoidDelegate>> OnLongClick(const Ref<GameObject>& go);
  static Ref<IEventTrigger<BoolDelegate>> OnPress(const Ref<GameObject>& go);
  static Ref<IEventTrigger<BoolDelegate>> OnLongPress(const Ref<GameObject>& go);
};

}  // namespace kr
