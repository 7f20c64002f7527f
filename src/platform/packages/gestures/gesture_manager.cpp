/*
 * Passes gesture events to their listeners, finds what lies under a touch and cancels touches. The
 * listeners sit in one table shared by all managers, while the fingers, the cameras and the second
 * finger's mark belong to each manager. `Raise` asks the interceptor first, then calls the
 * listeners and last the gesture triggers. `PickObject` and `PickUI` write their answers into the
 * record they are given, and both test renderers through `Pick`. `Awake` fills the shared
 * instance, which the searches of `Gesture` rely on.
 */
#include "platform/packages/gestures/gesture_manager.h"

#include <array>
#include <limits>

#include "base/members.h"
#include "base/service.h"
#include "platform/engine/rendering/components/sprite_renderer.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/services/log.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/events/pointer_event_data.h"
#include "platform/packages/gestures/gesture_trigger.h"

namespace kr::gestures {
namespace {

struct Shared {
  Ref<GestureManager> instance;
  // One slot for each event, indexed by its value. The size comes from the last enumerator, so an
  // event added after `UITouchEnd` needs this line changed as well.
  std::array<Handle, static_cast<size_t>(GestureEvent::UITouchEnd) + 1> listeners;
};

Handle& ListenersOf(GestureEvent event) {
  auto& listeners = Service<Shared>().listeners;
  return listeners[CheckIndex(static_cast<int>(event), listeners.size())];
}

/// The object of the nearest renderer under the point that `accepts` lets through.
Ref<GameObject> Pick(const Camera& camera, Vector2 point,
                     FunctionRef<bool(const Renderer&)> accepts) {
  const Ray ray = camera.ScreenPointToRay(Vector3::From(point));
  Ref<GameObject> nearest;
  float nearestDistance = 0;
  for (const Ref<Renderer>& renderer : EnabledList<Renderer>::All()) {
    const Bounds bounds = renderer->bounds();
    if (!accepts(*renderer) || !bounds.IntersectRay(ray)) continue;
    // Nearness is measured to the centre of the bounds, not to where the ray enters them. At equal
    // distances the renderer found first stays.
    const float distance = Vector3::Distance(ray.origin, bounds.center);
    if (nearest && distance >= nearestDistance) continue;
    nearest = renderer->gameObject();
    nearestDistance = distance;
  }
  return nearest;
}

bool IsOn(LayerMask layers, const Renderer& renderer) {
  // Moves the layer's bit to the lowest place: for layer 5, a mask of 32 gives 1 and a mask of 16
  // gives 0. A mask of -1 has every bit set and lets all layers through.
  return (layers >> renderer.sceneObject().layer()) & 1;
}

}  // namespace

void CameraEntry::Reflect(MemberTable& members) {
  members.Field<&CameraEntry::camera>("camera");
  members.Field<&CameraEntry::isUICamera>("isUICamera");
}

void GestureManager::Reflect(MemberTable& members) {
  members.Field<&GestureManager::recognizing>("recognizing");
  members.Field<&GestureManager::remoteInput>("remoteInput");
  members.Field<&GestureManager::priority>("priority");
  members.Field<&GestureManager::stationaryTolerance>("stationaryTolerance");
  members.Field<&GestureManager::longTapTime>("longTapTime");
  members.Field<&GestureManager::swipeTolerance>("swipeTolerance");
  members.Field<&GestureManager::minPinchLength>("minPinchLength");
  members.Field<&GestureManager::minTwistAngle>("minTwistAngle");
  members.Field<&GestureManager::doubleTapMode>("doubleTapMode");
  members.Field<&GestureManager::doubleTapTime>("doubleTapTime");
  members.Field<&GestureManager::pairGestures>("pairGestures");
  members.Field<&GestureManager::twistEnabled>("twistEnabled");
  members.Field<&GestureManager::pinchEnabled>("pinchEnabled");
  members.Field<&GestureManager::pairSwipeEnabled>("pairSwipeEnabled");
  members.Field<&GestureManager::pairPickMethod>("pairPickMethod");
  members.Field<&GestureManager::cameras>("cameras");
  members.Field<&GestureManager::autoPick>("autoPick");
  members.Field<&GestureManager::pickableLayers>("pickableLayers");
  members.Field<&GestureManager::pickSprites>("pickSprites");
  members.Field<&GestureManager::pickableSpriteLayers>("pickableSpriteLayers");
  members.Field<&GestureManager::repickObject>("repickObject");
  members.Field<&GestureManager::detectUI>("detectUI");
  members.Field<&GestureManager::uiMode>("uiMode");
  members.Field<&GestureManager::repickUI>("repickUI");
  members.Field<&GestureManager::foreignUI>("foreignUI");
  members.Field<&GestureManager::foreignUILayers>("foreignUILayers");
  members.Field<&GestureManager::foreignUICameras>("foreignUICameras");
  members.Field<&GestureManager::flatMode>("flatMode");
  members.Field<&GestureManager::simulateTouches>("simulateTouches");
  members.Field<&GestureManager::twistKey>("twistKey");
  members.Field<&GestureManager::swipeKey>("swipeKey");
  members.Field<&GestureManager::showGeneral>("showGeneral");
  members.Field<&GestureManager::showSelection>("showSelection");
  members.Field<&GestureManager::showGestures>("showGestures");
  members.Field<&GestureManager::showPairs>("showPairs");
  members.Field<&GestureManager::showSecondFinger>("showSecondFinger");
  members.Field<&GestureManager::suspended>("suspended");
  members.Field<&GestureManager::secondFingerTexture>("secondFingerTexture");
}

Ref<GestureManager>& GestureManager::instance() {
  return Service<Shared>().instance;
}

void GestureManager::AddListener(GestureEvent event, const Handle& listener) {
  ListenersOf(event) = DelegateObject::Combine(ListenersOf(event), listener);
}

void GestureManager::RemoveListener(GestureEvent event, const Handle& listener) {
  ListenersOf(event) = DelegateObject::Remove(ListenersOf(event), listener);
}

void GestureManager::Raise(GestureEvent event, const Ref<Gesture>& gesture) {
  // The handle is copied before anything is called. If the interceptor or a listener adds or
  // removes listeners, the table's slot changes, but this call goes on with the handle read here.
  const Handle listeners = ListenersOf(event);
  // An intercepted event is kept from the gesture triggers too, not just from the listeners.
  if (interceptor && interceptor(event, gesture)) return;
  // The events' delegate types differ only in name, so one of the same signature can call any.
  if (event == GestureEvent::Ready) {
    // `Ready` is called without an argument, so the gesture passed with it, null from `Start`,
    // does not reach these listeners.
    RaiseGuarded(Action<>(Unchecked{}, listeners));
  } else {
    RaiseGuarded(Action<Ref<Gesture>>(Unchecked{}, listeners), gesture);
  }
  GestureTrigger::NotifyAll(event, gesture);
}

Ref<FingerState> GestureManager::FindFinger(int index) const {
  // Looked up with `find`, as indexing would insert a null finger for an unknown index and
  // `touchCount` would count it.
  const auto found = fingers_.find(index);
  return found == fingers_.end() ? nullptr : found->second;
}

void GestureManager::ResetTouch(int index) {
  const Ref<FingerState> finger = FindFinger(index);
  if (!finger) return;
  // The finger is marked but stays in the map, so it still counts as a touch.
  finger->kind = GestureKind::Cancelled;
  if (midpoint_ && (index == pair_.firstFinger || index == pair_.secondFinger)) {
    // Cancelling either finger ends the pair: with fingers 0 and 1 acting together, resetting 1
    // also cancels the midpoint, while finger 0 keeps its own kind. The midpoint is marked as well
    // as dropped, so that code still holding it sees the cancellation.
    std::exchange(midpoint_, nullptr)->kind = GestureKind::Cancelled;
  }
}

void GestureManager::ResetTouches() {
  // `ResetTouch` changes the fingers but does not add or erase map entries, so the iteration stays
  // valid.
  for (const auto& [index, finger] : fingers_) ResetTouch(index);
}

void GestureManager::AddCamera(const Ref<Camera>& camera, bool isUICamera) {
  // A null camera is ignored, but a duplicate is not looked for. Adding a camera twice makes two
  // entries, and `RemoveCamera` takes out both.
  if (camera) cameras->Add(New<CameraEntry>(camera, isUICamera));
}

void GestureManager::RemoveCamera(const Ref<Camera>& camera) {
  cameras->RemoveAll(
      [&](const Ref<CameraEntry>& entry) { return entry && entry->camera == camera; });
}

void GestureManager::PickObject(TouchRecord& record) const {
  const auto accepts = [this](const Renderer& renderer) {
    // Sprites and other renderers have separate switches and layer masks. Flat mode shuts out
    // everything but sprites and lets those in even if `pickSprites` is off; the sprite layers
    // still apply.
    if (!Cast<SpriteRenderer>(&renderer)) return !flatMode && IsOn(pickableLayers, renderer);
    return (pickSprites || flatMode) && IsOn(pickableSpriteLayers, renderer);
  };
  const auto entries = cameras && !cameras->empty()
                           ? cameras
                           : List<Ref<CameraEntry>>::Of({New<CameraEntry>(Camera::main(), false)});
  record.pickedObject = nullptr;
  for (const Ref<CameraEntry>& entry : entries) {
    // The first camera with a hit wins, even if a later one sees something nearer. Null entries
    // and cameras are passed over, including a missing main camera.
    if (!entry || !entry->camera || record.pickedObject) continue;
    record.pickedObject = Pick(*entry->camera, record.position, accepts);
    // Set whether or not the camera hit anything. After a miss the record names the last camera
    // tried; if none could be tried, it keeps the camera it had.
    record.pickedCamera = entry->camera;
    record.isUICamera = entry->isUICamera;
  }
}

void GestureManager::PickUI(TouchRecord& record) const {
  record.pickedUIElement = nullptr;
  // The event system has precedence: the foreign cameras below are searched only while no element
  // has been found. With both ways switched off, the record ends up with no element and `isOverUI`
  // false.
  if (const Ref<EventSystem> events = EventSystem::current(); events && detectUI) {
    const auto pointer = New<PointerEventData>(events);
    const auto hits = New<List<RaycastResult>>();
    pointer->position = record.position;
    events->RaycastAll(pointer, hits);
    if (!hits->empty()) record.pickedUIElement = hits[0].gameObject;
  }
  if (foreignUI && foreignUICameras) {
    const auto accepts = [this](const Renderer& renderer) {
      return IsOn(foreignUILayers, renderer);
    };
    for (const Ref<Camera>& camera : foreignUICameras) {
      if (camera && !record.pickedUIElement)
        record.pickedUIElement = Pick(*camera, record.position, accepts);
    }
  }
  record.isOverUI = record.pickedUIElement != nullptr;
}

void GestureManager::MarkSecondFinger(std::optional<Vector2> position) {
  if (!position || !secondFingerTexture) {
    // The mark is hidden rather than destroyed, so the next second finger can use it again.
    if (secondFingerMark_) secondFingerMark_->gameObject()->SetActive(false);
    return;
  }
  if (!secondFingerMark_) {
    // A canvas of its own, over every other, which pointers do not hit.
    const Ref<GameObject> holder = GameObject::Create("Second finger");
    holder->transform()->SetParent(transform(), /*keepWorldPose=*/false);
    const Ref<Canvas> canvas = holder->AddComponent<Canvas>();
    canvas->sortingOrder = std::numeric_limits<int16_t>::max();
    const Ref<RectTransform> place = RectTransform::Create("Mark", holder->transform());
    // Both anchors lie at the parent's origin corner, which makes the offsets below plain
    // distances from there and keeps the mark's size independent of the canvas.
    place->SetAnchors({}, {});
    secondFingerMark_ = place->gameObject()->AddComponent<RawImage>();
    secondFingerMark_->setRaycastTarget(false);
  }
  const Vector2 size{static_cast<float>(secondFingerTexture->width()),
                     static_cast<float>(secondFingerTexture->height())};
  // Set on each call, since the texture may have been replaced after the mark was made.
  secondFingerMark_->setTexture(secondFingerTexture);
  const Ref<RectTransform> place = secondFingerMark_->rectTransform();
  // Half the size on either side centres the mark: a texture of 64 by 64 at (200, 300) spans (168,
  // 268) to (232, 332).
  place->setOffsetMin(*position - size / 2);
  place->setOffsetMax(*position + size / 2);
  secondFingerMark_->gameObject()->SetActive(true);
}

void GestureManager::Awake() {
  // A manager that wakes later leaves the first in place. It still has its own fingers and
  // cameras, but `instance()` does not lead to it.
  if (!instance()) instance() = this;
}

void GestureManager::DropReferences() {
  interceptor = nullptr;
  secondFingerMark_ = nullptr;
  fingers_.clear();
  Super::DropReferences();
}

}  // namespace kr::gestures
