/*
 * Looks things up through the weakly held event system, giving null once that is gone, and turns a
 * move vector into one of four directions and back.
 */
#include "platform/engine/ui/events/event_data.h"

#include <cmath>

#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/events/input_module.h"

namespace kr {

Ref<GameObject> EventData::selectedObject() const {
  const Ref<EventSystem> system = eventSystem();
  return system ? system->selectedObject() : nullptr;
}

Ref<InputModule> EventData::currentInputModule() const {
  const Ref<EventSystem> system = eventSystem();
  return system ? system->inputModule() : nullptr;
}

void AxisEventData::setMoveVector(Vector2 vector) {
  constexpr float kDeadZone = 0.6f;
  // Squares are compared, so (0.3, 0.4) with 0.25 against 0.36 gives None. The negated test sends
  // NaN there too.
  if (!(vector.sqrMagnitude() >= kDeadZone * kDeadZone)) {
    direction = MoveDirection::None;
  } else if (std::abs(vector.x) > std::abs(vector.y)) {
    direction = vector.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  } else {
    // An exact diagonal such as (1, 1) ends up here and counts as vertical.
    direction = vector.y > 0 ? MoveDirection::Up : MoveDirection::Down;
  }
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
