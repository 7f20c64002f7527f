#pragma once

#include "base/type_of.h"
#include "platform/engine/math/vector2.h"

namespace kr {

class EventSystem;
class GameObject;
class InputModule;

/// What every event has: a mark by which one handler tells the next that it was dealt with.
class EventDataBase : public Extends<EventDataBase> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Engine.Events.EventDataBase", Module::EngineUI);

  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }

 private:
  bool used_ = false;
};

/// An event of an event system that carries nothing more, such as select or submit.
class EventData : public Extends<EventData, EventDataBase> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Events.EventData", Module::EngineUI);

  explicit EventData(const Ref<EventSystem>& eventSystem = nullptr) : eventSystem_(eventSystem) {}

  Ref<EventSystem> eventSystem() const { return eventSystem_.Lock(); }
  Ref<GameObject> selectedObject() const;
  /// The module of its event system that sends the events.
  Ref<InputModule> currentInputModule() const;

 private:
  WeakRef<EventSystem> eventSystem_;
};

enum class MoveDirection { Left, Up, Right, Down, None };

constexpr TypeDecl DeclareType(MoveDirection) {
  return DeclareEnum("Engine.Events.MoveDirection", Module::EngineUI);
}

/// Of length 1, or zero for no direction.
Vector2 VectorOf(MoveDirection direction);

/// A step with the arrow keys.
class AxisEventData : public Extends<AxisEventData, EventData> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Events.AxisEventData", Module::EngineUI);
  using Extends::Extends;

  Vector2 moveVector() const { return VectorOf(direction); }
  /// Takes the nearest of the four directions, or none for a vector too short to mean one.
  void setMoveVector(Vector2 vector);

  MoveDirection direction = MoveDirection::None;
};

}  // namespace kr
