#include "platform/engine/ui/events/event_data.h"

#include "platform/engine/ui/events/event_system.h"

namespace kr {

Ref<GameObject> EventData::selectedObject() const {
  const Ref<EventSystem> system = eventSystem();
  return system ? system->selectedObject() : nullptr;
}

Vector2 VectorOf(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Left:
      return Vector2::left();
    case MoveDirection::Up:
      return Vector2::up();
    case MoveDirection::Right:
      return Vector2::right();
    case MoveDirection::Down:
      return Vector2::down();
    default:
      return {};
  }
}

}  // namespace kr
