#pragma once

#include "platform/engine/math/math.h"
#include "platform/engine/ui/events/event_data.h"
#include "platform/engine/ui/events/raycast_result.h"

namespace kr {

class Camera;

enum class PointerButton { Left, Right, Middle };

constexpr TypeDecl DeclareType(PointerButton) {
  return DeclareEnum("Engine.Events.PointerButton", Module::EngineUI);
}

/// The state of one finger or mouse button. The same object comes with every event of a gesture.
/// Positions are screen pixels.
class PointerEventData : public Extends<PointerEventData, EventData> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Events.PointerEventData", Module::EngineUI);
  using Extends::Extends;

  /// The camera through which the pointer hits now, and did when pressed; null on an overlay.
  Ref<Camera> currentCamera() const;
  Ref<Camera> pressCamera() const;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
  /// The innermost object that the pointer is over, or null.
  Ref<GameObject> enterObject() const { return hovered.empty() ? nullptr : hovered.front(); }
  /// Its state in one line, for a look from a debugger.
  String ToString() const;

  /// The finger's id, or -1, -2 and -3 for the mouse buttons.
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  /// 2 for the second press of a double click.
  int clickCount = 0;
  float pressTime = 0;
  bool dragging = false;
  /// A handler of the drag's preparation clears this to have the slightest move begin it.
  bool useDragThreshold = true;

  RaycastResult currentRaycast;
  RaycastResult pressRaycast;
  /// What will get the release, the click and the drag of the press in progress.
  Ref<GameObject> pressedObject;
  Ref<GameObject> clickObject;
  Ref<GameObject> draggedObject;
  /// What was hit when it was pressed, whether or not that handles anything.
  Ref<GameObject> rawPressedObject;
  /// The last object that a press went to, once that press let go of it.
  Ref<GameObject> lastPressedObject;
  /// Whether a release now would still click: the press was not dragged away.
  bool eligibleForClick = false;
  /// Of the last click, on the unscaled clock.
  float clickTime = 0;
  /// Of the finger, as the device measures them; 0 for the mouse.
  float pressure = 0;
  Vector2 radius;
  /// Of a pen or finger, in radians: from the screen, and around it from the right.
  float altitudeAngle = Math::kPi / 2;  // Upright.
  float azimuthAngle = 0;
  /// How far it leans towards x and y, from -1 to 1; upright is (0, 0).
  Vector2 tilt() const;
  /// The object under the pointer and its ancestors, innermost first.
  std::vector<Ref<GameObject>> hovered;
};

}  // namespace kr
