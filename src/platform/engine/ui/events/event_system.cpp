/*
 * Keeps the selected object, drives the input module on its own object and collects raycast hits
 * with the topmost first. Update acts only for the current system: it adds a standard module if
 * the object has none, switches the active module where needed and then lets it process. Select
 * tells the old and the new object through EventDispatch. Enabled systems stand in a shared list,
 * from which `current` falls back to the first when no enabled one was chosen.
 */
#include "platform/engine/ui/events/event_system.h"

#include <fmt/core.h>

#include "base/members.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/services/application.h"
#include "platform/engine/ui/canvas/hierarchy.h"
#include "platform/engine/ui/events/event_dispatch.h"
#include "platform/engine/ui/events/raycaster.h"
#include "platform/engine/ui/events/standard_input_module.h"

namespace kr {
namespace {

/// A choice of the scripts, which stands while that system is enabled.
struct ChosenSystem {
  WeakRef<EventSystem> system;
};

std::string NameOf(const Ref<GameObject>& object) {
  return object ? std::string(std::string_view(object->name())) : std::string("none");
}

// Priorities count only between two different raycasters. The swapped arguments put higher values
// first, so depth 5 comes before depth 3, while for distance the nearer hit wins.
int TopmostFirst(const RaycastResult& left, const RaycastResult& right) {
  if (left.raycaster != right.raycaster && left.raycaster && right.raycaster) {
    const Raycaster& first = *left.raycaster;
    const Raycaster& second = *right.raycaster;
    if (first.sortOrderPriority() != second.sortOrderPriority())
      return CompareValues(second.sortOrderPriority(), first.sortOrderPriority());
    if (first.renderOrderPriority() != second.renderOrderPriority())
      return CompareValues(second.renderOrderPriority(), first.renderOrderPriority());
  }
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
  const Ref<EventSystem> chosen = Service<ChosenSystem>().system.Lock();
  // A chosen system that is disabled is passed over but not forgotten, so it is current again once
  // enabled.
  if (chosen && chosen->isActiveAndEnabled()) return chosen;
  const std::vector<Ref<EventSystem>> systems = EnabledList<EventSystem>::All();
  return systems.empty() ? nullptr : systems.front();
}

void EventSystem::setCurrent(const Ref<EventSystem>& system) {
  Service<ChosenSystem>().system = system;
}

Ref<InputModule> EventSystem::inputModule() const {
  return FindWorking<InputModule>(*gameObject());
}

void EventSystem::Select(const Ref<GameObject>& object, const Ref<EventData>& cause) {
  if (object == selected_) return;
  const Ref<EventData> event = cause ? cause : New<EventData>(this);
  // `object` may refer to a field that a handler changes, so the target is held in a Ref of its
  // own.
  const Ref<GameObject> next = object;

  // Nothing is selected while the old object is told, so its handlers may select something else.
  const bool outer = !std::exchange(selecting_, true);
  // Clears the flag on every way out, an exception included. A nested Select leaves it set for the
  // outermost call.
  struct Done {
    bool& selecting;
    bool outer;
    ~Done() {
      if (outer) selecting = false;
    }
  } done{selecting_, outer};
  lastSelected_ = selected_;
  EventDispatch::Execute(std::exchange(selected_, nullptr), EventKind::Deselect, event);
  // A Deselect handler has made its own selection, which stands; the object asked for here gets no
  // Select event.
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
    // Numbered after sorting, so the index is the final rank and 0 is the topmost hit.
    result.index = i;
    results->Set(i, result);
  }
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
  const Ref<InputModule> module = inputModule();
  return module && module->IsPointerOverObject(pointerId);
}

String EventSystem::ToString() const {
  const Ref<InputModule> module = inputModule();
  return String(fmt::format("Selected: {}\nInput module: {}", NameOf(selected_),
                            module ? std::string_view(module->GetType().name()) : "none"));
}

void EventSystem::OnEnable() {
  EnabledList<EventSystem>::Add(this);
  // Disabling does not clear the selection, so a system enabled again keeps it and uses the first
  // object only if there is none.
  if (!selected_ && firstSelectedObject) Select(firstSelectedObject);
}

void EventSystem::OnDisable() {
  EnabledList<EventSystem>::Remove(this);
  if (const Ref<InputModule> module = std::exchange(activeModule_, nullptr)) {
    module->DeactivateModule();
  }
}

void EventSystem::UpdateModules() {
  Ref<InputModule> module = inputModule();
  // A module that is unsupported or does not want to run counts as none, which deactivates the old
  // one below.
  if (module && !(module->IsModuleSupported() && module->ShouldActivateModule())) module = nullptr;
  if (module == activeModule_) return;
  // The field already holds the new module when the old one is told, and the old one is
  // deactivated before the new one is activated.
  if (const Ref<InputModule> old = std::exchange(activeModule_, module)) old->DeactivateModule();
  if (module) module->ActivateModule();
}

bool EventSystem::isFocused() {
  return Application::isFocused();
}

void EventSystem::Update() {
  if (current() != this) return;
  if (!gameObject()->GetComponent<InputModule>()) gameObject()->AddComponent<StandardInputModule>();
  UpdateModules();
  if (const Ref<InputModule> module = activeModule_) {
    module->UpdateModule();
    // UpdateModule may lead to another module or to none, for instance by disabling this system;
    // then the old one must not process.
    if (module == activeModule_) module->Process();
  }
}

// Only lets go of the references: no Deselect is sent and the module is not deactivated.
void EventSystem::DropReferences() {
  firstSelectedObject = nullptr;
  selected_ = nullptr;
  lastSelected_ = nullptr;
  activeModule_ = nullptr;
  Super::DropReferences();
}

}  // namespace kr
