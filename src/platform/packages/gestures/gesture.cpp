/*
 * Lends out gesture records from a shared pool and answers questions about a touch's place in the
 * world, on the screen and over the UI. `Allocate` takes a cleared record or makes a new one, and
 * `Recycle` clears it and returns it. The searches for objects go through the current
 * `GestureManager`, so they need its instance to be set.
 */
#include "platform/packages/gestures/gesture.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "base/service.h"
#include "platform/engine/services/screen.h"
#include "platform/engine/ui/canvas/rect_utility.h"
#include "platform/packages/gestures/gesture_manager.h"

namespace kr::gestures {
namespace {

struct Spares {
  std::deque<Ref<Gesture>> gestures;
};

}  // namespace

Ref<Gesture> Gesture::Allocate() {
  auto& spares = Service<Spares>().gestures;
  if (spares.empty()) return New<Gesture>();
  // `Recycle` adds at the back, so taking from the front reuses the record that has waited
  // longest.
  const Ref<Gesture> oldest = spares.front();
  spares.pop_front();
  return oldest;
}

void Gesture::Recycle(const Ref<Gesture>& gesture) {
  gesture->Clear();
  // A listener may recycle the record that it is shown; it must not be handed out twice.
  auto& spares = Service<Spares>().gestures;
  if (std::find(spares.begin(), spares.end(), gesture) == spares.end()) spares.push_back(gesture);
}

Vector3 Gesture::ToWorldPoint(float depth) const {
  return (pickedCamera ? pickedCamera : Camera::main())
      ->ScreenToWorldPoint(Vector3::From(position, depth));
}

Vector3 Gesture::ToWorldPoint(Vector3 reference) const {
  // The reference serves only for its depth: its screen z is the distance at which the touch's own
  // position is projected.
  return ToWorldPoint(
      (pickedCamera ? pickedCamera : Camera::main())->WorldToScreenPoint(reference).z);
}

float Gesture::GetSlideAngle() const {
  // The result lies between -180 and 180: a vector of (0, 1) gives 90, one of (0, -1) gives -90.
  return std::atan2(swipeVector.y, swipeVector.x) / Math::kDegToRad;
}

Vector2 Gesture::GetNormalizedPosition() const {
  const Rect screen = Screen::safeArea();
  return {position.x / std::max(1.0f, screen.width), position.y / std::max(1.0f, screen.height)};
}

bool Gesture::IsOverRect(const Ref<RectTransform>& rect, const Ref<Camera>& camera) const {
  return RectUtility::ContainsScreenPoint(rect, position, camera);
}

Ref<GameObject> Gesture::FindUIElement() const {
  // Picking overwrites fields of the record, so it works on a copy and the gesture keeps what was
  // picked for it.
  TouchRecord now = *this;
  GestureManager::instance()->PickUI(now);
  return now.pickedUIElement;
}

Ref<GameObject> Gesture::FindObject() const {
  TouchRecord now = *this;
  GestureManager::instance()->PickObject(now);
  return now.pickedObject;
}

}  // namespace kr::gestures
