/*
 * Keeps one state object per pointer id and turns positions and presses into hover, press, drag
 * and release events. A derived class first calls Locate or LocateLike, which find or create the
 * state and renew its raycast, and then the Send methods, which read that raycast and record the
 * gesture in the same object. SendPress picks the receivers for the whole press; later steps
 * deliver to those wherever the pointer has gone, except the drop, which goes to what is under it
 * at the release. The click count is shared by all pointers of the module.
 */
#include "platform/engine/ui/events/pointer_input_module.h"

#include <algorithm>

#include "platform/engine/services/time.h"
#include "platform/engine/ui/canvas/hierarchy.h"
#include "platform/engine/ui/events/event_dispatch.h"
#include "platform/engine/ui/events/event_system.h"

namespace kr {
namespace {

// Measured from press to press; a gap of exactly this length starts a new count.
constexpr float kMultiClickSeconds = 0.3f;

/// The nearest handler of the first of these kinds that has one.
Ref<GameObject> FindFirstHandler(const Ref<GameObject>& start,
                                 std::initializer_list<EventKind> kinds) {
  // The order of the kinds outranks nearness: for {PointerDown, PointerUp}, an ancestor that
  // handles PointerDown wins over the hit object if that handles only PointerUp.
  for (const EventKind kind : kinds) {
    if (Ref<GameObject> handler = EventDispatch::FindHandler(start, kind)) return handler;
  }
  return nullptr;
}

bool Contains(const std::vector<Ref<GameObject>>& objects, const Ref<GameObject>& object) {
  return std::ranges::find(objects, object) != objects.end();
}

// May run twice for one press, when a drag has taken it over and the release follows. The second
// call finds pressedObject null and leaves lastPressedObject as it was.
void SendUp(const Ref<PointerEventData>& pointer) {
  EventDispatch::Execute(pointer->pressedObject, EventKind::PointerUp, pointer);
  if (pointer->pressedObject) pointer->lastPressedObject = pointer->pressedObject;
  pointer->pressedObject = nullptr;
}

}  // namespace

void PointerInputModule::CancelGestures() {
  // Empties the list before any event goes out, so a handler that cancels again finds no pointers,
  // and the erase in Remove does not touch the vector being walked.
  for (const Ref<PointerEventData>& pointer : std::exchange(pointers_, {})) Remove(pointer);
}

String PointerInputModule::ToString() const {
  std::string lines(std::string_view(GetType().name()));
  for (const Ref<PointerEventData>& pointer : pointers_) {
    lines += '\n';
    lines += pointer->ToString().text();
  }
  return String(std::move(lines));
}

bool PointerInputModule::IsPointerOverObject(int pointerId) const {
  const Ref<PointerEventData> pointer = Find(pointerId);
  return pointer && pointer->currentRaycast.gameObject;
}

Ref<PointerEventData> PointerInputModule::Find(int pointerId) const {
  const auto found = std::ranges::find(pointers_, pointerId, &PointerEventData::pointerId);
  return found == pointers_.end() ? nullptr : *found;
}

Ref<PointerEventData> PointerInputModule::MovePointer(int pointerId, Vector2 position) {
  Ref<PointerEventData> pointer = Find(pointerId);
  if (!pointer) {
    pointer = pointers_.emplace_back(New<PointerEventData>(eventSystem()));
    pointer->pointerId = pointerId;
    // A new pointer starts where it already is, so its first delta is zero and not a jump from the
    // origin.
    pointer->position = position;
  }
  pointer->Reset();
  // Must come before the position is overwritten: from (10, 10) to (13, 14) the delta is (3, 4).
  pointer->delta = position - pointer->position;
  pointer->position = position;
  return pointer;
}

Ref<PointerEventData> PointerInputModule::Locate(int pointerId, Vector2 position) {
  const Ref<PointerEventData> pointer = MovePointer(pointerId, position);
  const auto hits = New<List<RaycastResult>>();
  eventSystem()->RaycastAll(pointer, hits);
  // With no hits the old result is replaced by an empty one, so that SendHover leaves what the
  // pointer was over.
  pointer->currentRaycast = hits->empty() ? RaycastResult() : hits->Get(0);
  return pointer;
}

Ref<PointerEventData> PointerInputModule::LocateLike(int pointerId, const PointerEventData& other) {
  const Ref<PointerEventData> pointer = MovePointer(pointerId, other.position);
  pointer->currentRaycast = other.currentRaycast;
  return pointer;
}

void PointerInputModule::SendHover(const Ref<PointerEventData>& pointer) {
  std::vector<Ref<GameObject>> now;
  for (Ref<GameObject> over = pointer->currentRaycast.gameObject; over; over = ParentOf(*over)) {
    now.push_back(over);
  }
  // Stored before the events, so handlers already see the new chain. Moving between two buttons of
  // one panel sends an exit to the first and an enter to the second; the panel is in both chains
  // and gets neither.
  const std::vector<Ref<GameObject>> before = std::exchange(pointer->hovered, now);
  for (const Ref<GameObject>& object : before) {
    if (!Contains(now, object)) EventDispatch::Execute(object, EventKind::PointerExit, pointer);
  }
  for (const Ref<GameObject>& object : now) {
    if (!Contains(before, object)) EventDispatch::Execute(object, EventKind::PointerEnter, pointer);
  }
}

void PointerInputModule::SendPress(const Ref<PointerEventData>& pointer) {
  using enum EventKind;
  const Ref<GameObject> hit = pointer->currentRaycast.gameObject;
  pointer->pressPosition = pointer->position;
  pointer->pressRaycast = pointer->currentRaycast;
  // Movement up to the press is no part of a drag; with a zero delta, a SendDrag right after this
  // returns at once.
  pointer->delta = {};
  pointer->dragging = false;
  // Restored for each press, since a PrepareDrag handler may have cleared it during the last one.
  pointer->useDragThreshold = true;
  pointer->rawPressedObject = hit;
  pointer->pressedObject = FindFirstHandler(hit, {PointerDown, PointerUp});
  pointer->clickObject = EventDispatch::FindHandler(hit, PointerClick);
  pointer->draggedObject = FindFirstHandler(hit, {Drag, BeginDrag, EndDrag});
  pointer->eligibleForClick = true;
  CountClicks(*pointer);

  const Ref<EventSystem> system = pointer->eventSystem();
  // Keeps the selection if the press leads to the selected object, and otherwise clears it. This
  // comes before PointerDown, so that a selection made by a handler of that event stands.
  if (system && system->selectedObject() != EventDispatch::FindHandler(hit, Select)) {
    system->Select(nullptr, pointer);
  }
  EventDispatch::Execute(pointer->pressedObject, PointerDown, pointer);
  EventDispatch::Execute(pointer->draggedObject, PrepareDrag, pointer);
}

void PointerInputModule::CountClicks(PointerEventData& pointer) {
  const Ref<GameObject> pressed = pointer.clickObject ? pointer.clickObject : pointer.pressedObject;
  pointer.pressTime = Time::unscaledTime();
  // Each gap counts from the press before: presses on one object at 1.0, 1.2 and 1.4 seconds count
  // 1, 2 and 3, and one at 1.8 starts again at 1. Presses that find no handler compare equal as
  // null and count up too.
  const bool repeats =
      pressed == lastPressed_.Lock() && pointer.pressTime - lastPressTime_ < kMultiClickSeconds;
  pointer.clickCount = lastClickCount_ = repeats ? lastClickCount_ + 1 : 1;
  lastPressed_ = pressed;
  lastPressTime_ = pointer.pressTime;
}

void PointerInputModule::SendDrag(const Ref<PointerEventData>& pointer) {
  const Ref<EventSystem> system = pointer->eventSystem();
  if (!system || !pointer->draggedObject || pointer->delta == Vector2()) return;

  if (!pointer->dragging) {
    const float travelled = Vector2::Distance(pointer->position, pointer->pressPosition);
    // The distance is straight from where the press began, so wandering around that spot does not
    // add up. With a threshold of 10, 9 pixels still wait and 10 begin the drag.
    if (pointer->useDragThreshold && travelled < system->dragThreshold) return;
    pointer->dragging = true;
    pointer->clickObject = nullptr;
    pointer->eligibleForClick = false;
    EventDispatch::Execute(pointer->draggedObject, EventKind::BeginDrag, pointer);
    // If another object takes the drag, as a scrolling list does from a button in it, the pressed
    // one gets its release now and not at the end.
    if (pointer->pressedObject != pointer->draggedObject) SendUp(pointer);
  }
  EventDispatch::Execute(pointer->draggedObject, EventKind::Drag, pointer);
}

void PointerInputModule::SendRelease(const Ref<PointerEventData>& pointer) {
  const Ref<GameObject> hit = pointer->currentRaycast.gameObject;
  SendUp(pointer);
  // Press and release may hit different children, as long as both lead to the same click handler.
  // A drag has set clickObject to null by now, so it ends without a click.
  if (pointer->clickObject == EventDispatch::FindHandler(hit, EventKind::PointerClick)) {
    if (pointer->clickObject) pointer->clickTime = Time::unscaledTime();
    EventDispatch::Execute(pointer->clickObject, EventKind::PointerClick, pointer);
  }
  // Handlers of Drop and EndDrag already see dragging as false, but draggedObject is cleared only
  // after both, so a Drop handler can still read what was dropped.
  if (std::exchange(pointer->dragging, false)) {
    EventDispatch::ExecuteUpwards(hit, EventKind::Drop, pointer);
    EventDispatch::Execute(pointer->draggedObject, EventKind::EndDrag, pointer);
  }
  pointer->clickObject = nullptr;
  pointer->draggedObject = nullptr;
  pointer->eligibleForClick = false;
  pointer->rawPressedObject = nullptr;
}

void PointerInputModule::Remove(const Ref<PointerEventData>& pointer) {
  // With the raycast cleared first, the release finds no object to drop on, and SendHover sends
  // exits to the whole chain that was hovered.
  pointer->currentRaycast.Clear();
  pointer->clickObject = nullptr;
  SendRelease(pointer);
  SendHover(pointer);
  std::erase(pointers_, pointer);
}

}  // namespace kr
