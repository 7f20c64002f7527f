#include "platform/engine/ui/events/event_system.h"

#include "base/members.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/ui/canvas/hierarchy.h"
#include "platform/engine/ui/events/event_dispatch.h"
#include "platform/engine/ui/events/raycaster.h"
#include "platform/engine/ui/events/standard_input_module.h"

namespace kr {
namespace {

int TopmostFirst(const RaycastResult& left, const RaycastResult& right) {
  if (left.depth != right.depth) return CompareValues(right.depth, left.depth);
  return CompareValues(left.distance, right.distance);
}

}  // namespace

void EventSystem::Reflect(MemberTable& members) {
  members.Field<&EventSystem::firstSelectedObject>("firstSelectedObject");
  members.Field<&EventSystem::dragThreshold>("dragThreshold");
  members.Field<&EventSystem::keyboardNavigation>("keyboardNavigation");
}

Ref<EventSystem> EventSystem::current() {
  const std::vector<Ref<EventSystem>> systems = EnabledList<EventSystem>::All();
  return systems.empty() ? nullptr : systems.front();
}

Ref<InputModule> EventSystem::inputModule() const {
  return FindWorking<InputModule>(*gameObject());
}

void EventSystem::Select(const Ref<GameObject>& object, const Ref<EventData>& cause) {
  if (object == selected_) return;
  const Ref<EventData> event = cause ? cause : New<EventData>(this);
  const Ref<GameObject> next = object;

  // Nothing is selected while the old object is told, so its handlers may select something else.
  const bool outer = !std::exchange(selecting_, true);
  struct Done {
    bool& selecting;
    bool outer;
    ~Done() {
      if (outer) selecting = false;
    }
  } done{selecting_, outer};
  EventDispatch::Execute(std::exchange(selected_, nullptr), EventKind::Deselect, event);
  if (selected_) return;
  selected_ = next;
  EventDispatch::Execute(next, EventKind::Select, event);
}

void EventSystem::RaycastAll(const Ref<PointerEventData>& pointer,
                             const ListRef<RaycastResult>& results) {
  results->Clear();
  for (const Ref<Raycaster>& raycaster : EnabledList<Raycaster>::All()) {
    if (raycaster) raycaster->Raycast(pointer, results);
  }
  if (results->count() > 1) results->Sort(&TopmostFirst);
  for (int i = 0; i < results->count(); ++i) {
    RaycastResult result = results->Get(i);
    result.index = i;
    results->Set(i, result);
  }
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
  const Ref<InputModule> module = inputModule();
  return module && module->IsPointerOverObject(pointerId);
}

void EventSystem::OnEnable() {
  EnabledList<EventSystem>::Add(this);
  if (!selected_ && firstSelectedObject) Select(firstSelectedObject);
}

void EventSystem::OnDisable() {
  EnabledList<EventSystem>::Remove(this);
  if (const Ref<InputModule> module = inputModule()) module->CancelGestures();
}

void EventSystem::Update() {
  if (current() != this) return;
  if (!gameObject()->GetComponent<InputModule>()) gameObject()->AddComponent<StandardInputModule>();
  if (const Ref<InputModule> module = inputModule()) module->Process();
}

void EventSystem::DropReferences() {
  firstSelectedObject = nullptr;
  selected_ = nullptr;
  Super::DropReferences();
}

}  // namespace kr
