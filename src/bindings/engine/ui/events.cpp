#include <fmt/core.h>

#include "bindings/engine/ui/event_family.h"
#include "platform/engine/input/on_screen_keyboard.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/ui/canvas/graphic_raycaster.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/events/event_trigger.h"
#include "platform/engine/ui/events/input_source.h"
#include "platform/engine/ui/events/pointer_input_module.h"

namespace kr {
namespace {

template <class... Arguments>
void AddEvent(Rows& rows) {
  using Event = UIEvent<Arguments...>;
  rows.Add<Event>([](Wrap<Event>& w) {
    if constexpr (sizeof...(Arguments) == 0) w.template Constructor<>();
    w.Method("AddListener(listener)", kMember<&Event::AddListener>);
    w.Method("RemoveListener(listener)", kMember<&Event::RemoveListener>);
    DescribeRaising(w);
  });
  if constexpr (sizeof...(Arguments) == 0) {
    AddDelegate<UICallback<>>(rows);
  } else {
    AddDelegate<UICallback<Arguments...>>(rows, "(value)");
  }
}

void Describe(Wrap<EventDataBase>& w) {
  w.Method<&EventDataBase::Use>("Use");
  w.Method<&EventDataBase::Reset>("Reset");
  w.Property<&EventDataBase::used>("used");
}

void Describe(Wrap<EventData>& w) {
  w.Constructor<const Ref<EventSystem>&>("(eventSystem)");
  w.Property<&EventData::eventSystem>("eventSystem");
  w.Property<&EventData::selectedObject>("selectedObject");
  w.Property<&EventData::currentInputModule>("currentInputModule");
}

void Describe(Wrap<AxisEventData>& w) {
  w.Constructor<const Ref<EventSystem>&>("(eventSystem)");
  w.Property<&AxisEventData::moveVector, &AxisEventData::setMoveVector>("moveVector");
  w.AutoProperty<&AxisEventData::direction>("direction");
}

void Describe(Wrap<PointerEventData>& w) {
  w.Constructor<const Ref<EventSystem>&>("(eventSystem)");
  w.Method<&PointerEventData::IsPointerMoving>("IsPointerMoving");
  w.Method<&PointerEventData::IsScrolling>("IsScrolling");
  w.Method<&PointerEventData::ToString>("ToString");
  w.Property<&PointerEventData::enterObject>("enterObject");
  w.Property<&PointerEventData::currentCamera>("currentCamera");
  w.Property<&PointerEventData::pressCamera>("pressCamera");
  w.AutoProperty<&PointerEventData::pointerId>("pointerId");
  w.AutoProperty<&PointerEventData::button>("button");
  w.AutoProperty<&PointerEventData::position>("position");
  w.AutoProperty<&PointerEventData::delta>("delta");
  w.AutoProperty<&PointerEventData::pressPosition>("pressPosition");
  w.AutoProperty<&PointerEventData::scrollDelta>("scrollDelta");
  w.AutoProperty<&PointerEventData::clickCount>("clickCount");
  w.AutoProperty<&PointerEventData::pressTime>("pressTime");
  w.AutoProperty<&PointerEventData::dragging>("dragging");
  w.AutoProperty<&PointerEventData::useDragThreshold>("useDragThreshold");
  w.AutoProperty<&PointerEventData::currentRaycast>("currentRaycast");
  w.AutoProperty<&PointerEventData::pressRaycast>("pressRaycast");
  w.AutoProperty<&PointerEventData::pressedObject>("pressedObject");
  w.AutoProperty<&PointerEventData::clickObject>("clickObject");
  w.AutoProperty<&PointerEventData::draggedObject>("draggedObject");
  w.AutoProperty<&PointerEventData::rawPressedObject>("rawPressedObject");
  w.AutoProperty<&PointerEventData::lastPressedObject>("lastPressedObject");
  w.AutoProperty<&PointerEventData::eligibleForClick>("eligibleForClick");
  w.AutoProperty<&PointerEventData::clickTime>("clickTime");
  w.AutoProperty<&PointerEventData::pressure>("pressure");
  w.AutoProperty<&PointerEventData::radius>("radius");
  w.AutoProperty<&PointerEventData::altitudeAngle>("altitudeAngle");
  w.AutoProperty<&PointerEventData::azimuthAngle>("azimuthAngle");
  w.Property<&PointerEventData::tilt>("tilt");
  w.Property("hovered",
             [](const PointerEventData& self) { return Array<Ref<GameObject>>::Of(self.hovered); });
}

void Describe(Wrap<RaycastResult>& w) {
  w.Method<&RaycastResult::Clear>("Clear");
  w.Method("ToString", [](const RaycastResult& self) {
    return fmt::format("Name: {}, index {}, depth {}, distance {}, at ({}, {})",
                       self.gameObject ? std::string(std::string_view(self.gameObject->name()))
                                       : std::string("none"),
                       self.index, self.depth, self.distance, self.screenPosition.x,
                       self.screenPosition.y);
  });
  w.Property<&RaycastResult::isValid>("isValid");
  w.Field<&RaycastResult::gameObject>("gameObject");
  w.Field<&RaycastResult::raycaster>("raycaster");
  w.Field<&RaycastResult::depth>("depth");
  w.Field<&RaycastResult::distance>("distance");
  w.Field<&RaycastResult::worldPosition>("worldPosition");
  w.Field<&RaycastResult::screenPosition>("screenPosition");
  w.Field<&RaycastResult::index>("index");
  w.Field<&RaycastResult::worldNormal>("worldNormal");
  w.Field<&RaycastResult::sortingLayer>("sortingLayer");
  w.Field<&RaycastResult::sortingOrder>("sortingOrder");
  w.Field<&RaycastResult::displayIndex>("displayIndex");
}

void Describe(Wrap<InputSource>& w) {
  w.Constructor<>();
  w.Method<&InputSource::WasMouseButtonPressed>("WasMouseButtonPressed(button)");
  w.Method<&InputSource::WasMouseButtonReleased>("WasMouseButtonReleased(button)");
  w.Method<&InputSource::GetTouch>("GetTouch(index)");
  w.Method<&InputSource::WasKeyPressed>("WasKeyPressed(key)");
  w.Method<&InputSource::IsMouseButtonHeld>("IsMouseButtonHeld(button)");
  w.Method<&InputSource::IsKeyHeld>("IsKeyHeld(key)");
  w.Method<&InputSource::GetAxisRaw>("GetAxisRaw(axis)");
  w.Method<&InputSource::GetButtonDown>("GetButtonDown(button)");
  w.Property<&InputSource::mousePresent>("mousePresent");
  w.Property<&InputSource::multiTouchEnabled>("multiTouchEnabled");
  w.Property<&InputSource::touchSupported>("touchSupported");
  w.Property<&InputSource::typedText>("typedText");
  w.Property<&InputSource::mousePosition>("mousePosition");
  w.Property<&InputSource::scrollDelta>("scrollDelta");
  w.Property<&InputSource::touchCount>("touchCount");
}

void Describe(Wrap<InputModule>& w) {
  w.Method<&InputModule::Process>("Process").Abstract();
  w.Method<&InputModule::CancelGestures>("CancelGestures");
  w.Method<&InputModule::IsPointerOverObject>("IsPointerOverObject(pointerId)");
  w.Method<&InputModule::IsModuleSupported>("IsModuleSupported");
  w.Method<&InputModule::ShouldActivateModule>("ShouldActivateModule");
  w.Method<&InputModule::ActivateModule>("ActivateModule");
  w.Method<&InputModule::DeactivateModule>("DeactivateModule");
  w.Method<&InputModule::UpdateModule>("UpdateModule");
  w.Method<&InputModule::ToString>("ToString");
  w.Property<&InputModule::source>("source");
  w.AutoProperty<&InputModule::inputOverride>("inputOverride");
  w.Property<&InputModule::eventSystem>("eventSystem");
}

void Describe(Wrap<PointerInputModule>& w) {
  w.Method<&PointerInputModule::Process>("Process").Abstract();
  w.Method<&PointerInputModule::CancelGestures>("CancelGestures");
  w.Method<&PointerInputModule::IsPointerOverObject>("IsPointerOverObject(pointerId)");
  w.Method<&PointerInputModule::GetPointer>("GetPointer(pointerId)");
  w.Method<&PointerInputModule::ToString>("ToString");
  w.Property<&PointerInputModule::pointerCount>("pointerCount");
}

void Describe(Wrap<Raycaster>& w) {
  w.Method<&Raycaster::Raycast>("Raycast(pointer, results)").Abstract();
  w.Property<&Raycaster::eventCamera>("eventCamera").Abstract();
  w.Method<&Raycaster::ToString>("ToString");
  w.Property<&Raycaster::sortOrderPriority>("sortOrderPriority");
  w.Property<&Raycaster::renderOrderPriority>("renderOrderPriority");
  w.Property<&Raycaster::rootRaycaster>("rootRaycaster");
}

void Describe(Wrap<GraphicRaycaster>& w) {
  w.Method<&GraphicRaycaster::Raycast>("Raycast(pointer, results)");
  w.Property<&GraphicRaycaster::eventCamera>("eventCamera");
  w.Property<&GraphicRaycaster::sortOrderPriority>("sortOrderPriority");
  w.Property<&GraphicRaycaster::renderOrderPriority>("renderOrderPriority");
  w.AutoProperty<&GraphicRaycaster::ignoreReversedGraphics>("ignoreReversedGraphics");
  w.AutoProperty<&GraphicRaycaster::blockingObjects>("blockingObjects");
  w.AutoProperty<&GraphicRaycaster::blockingMask>("blockingMask");
}

void Describe(Wrap<EventSystem>& w) {
  w.Method<&EventSystem::Select>("Select(gameObject, cause)");
  w.Method("Select(gameObject)",
           [](EventSystem& self, const Ref<GameObject>& object) { self.Select(object); });
  w.Method<&EventSystem::RaycastAll>("RaycastAll(pointer, results)");
  w.Method<&EventSystem::IsPointerOverObject>("IsPointerOverObject(pointerId)");
  w.Method("IsPointerOverObject",
           [](const EventSystem& self) { return self.IsPointerOverObject(-1); });
  w.Method<&EventSystem::ToString>("ToString");
  w.Method<&EventSystem::UpdateModules>("UpdateModules");
  w.Property<&EventSystem::isFocused>("isFocused");
  w.Property<&EventSystem::current, &EventSystem::setCurrent>("current");
  w.Property<&EventSystem::inputModule>("inputModule");
  w.Property<&EventSystem::selectedObject>("selectedObject");
  w.Property<&EventSystem::lastSelectedObject>("lastSelectedObject");
  w.Property<&EventSystem::alreadySelecting>("alreadySelecting");
  w.AutoProperty<&EventSystem::firstSelectedObject>("firstSelectedObject");
  w.AutoProperty<&EventSystem::dragThreshold>("dragThreshold");
  w.AutoProperty<&EventSystem::keyboardNavigation>("keyboardNavigation");
}

void Describe(Wrap<EventTrigger>& w) {
  w.Method<&EventTrigger::OnPointerEnter>("OnPointerEnter(eventData)");
  w.Method<&EventTrigger::OnPointerExit>("OnPointerExit(eventData)");
  w.Method<&EventTrigger::OnPointerDown>("OnPointerDown(eventData)");
  w.Method<&EventTrigger::OnPointerUp>("OnPointerUp(eventData)");
  w.Method<&EventTrigger::OnPointerClick>("OnPointerClick(eventData)");
  w.Method<&EventTrigger::OnPrepareDrag>("OnPrepareDrag(eventData)");
  w.Method<&EventTrigger::OnBeginDrag>("OnBeginDrag(eventData)");
  w.Method<&EventTrigger::OnDrag>("OnDrag(eventData)");
  w.Method<&EventTrigger::OnEndDrag>("OnEndDrag(eventData)");
  w.Method<&EventTrigger::OnDrop>("OnDrop(eventData)");
  w.Method<&EventTrigger::OnScroll>("OnScroll(eventData)");
  w.Method<&EventTrigger::OnSelect>("OnSelect(eventData)");
  w.Method<&EventTrigger::OnDeselect>("OnDeselect(eventData)");
  w.Method<&EventTrigger::OnUpdateSelected>("OnUpdateSelected(eventData)");
  w.Method<&EventTrigger::OnMove>("OnMove(eventData)");
  w.Method<&EventTrigger::OnSubmit>("OnSubmit(eventData)");
  w.Method<&EventTrigger::OnCancel>("OnCancel(eventData)");
  w.AutoProperty<&EventTrigger::entries>("entries");
}

void Describe(Wrap<EventTrigger::Entry>& w) {
  w.Constructor<>();
  w.Field<&EventTrigger::Entry::kind>("kind");
  w.Field<&EventTrigger::Entry::callback>("callback");
}

}  // namespace

void AddUIEventRows(Rows& rows) {
  rows.Add<EventDataBase>(Describe);
  rows.Add<EventData>(Describe);
  rows.Add<AxisEventData>(Describe);
  rows.Add<PointerEventData>(Describe);
  rows.Add<RaycastResult>(Describe);
  rows.Add<InputSource>(Describe);
  rows.Add<InputModule>(Describe);
  rows.Add<PointerInputModule>(Describe);
  rows.Add<Raycaster>(Describe);
  rows.Add<GraphicRaycaster>(Describe);
  rows.Add<EventSystem>(Describe);
  rows.Add<EventTrigger>(Describe);
  rows.Add<EventTrigger::Entry>(Describe);

  AddEvent<>(rows);
  AddEvent<bool>(rows);
  AddEvent<int>(rows);
  AddEvent<float>(rows);
  AddEvent<String>(rows);
  AddEvent<OnScreenKeyboard::Status>(rows);
  AddEvent<Vector2>(rows);
  AddStandaloneEvent<EventTrigger::TriggerEvent>(rows);
}

}  // namespace kr
