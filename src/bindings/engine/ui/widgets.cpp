/*
 * Describes the UI widgets, and the small value types they are styled with, to the script
 * bindings. Each Describe overload fills the Wrap of one type, pairing a C++ member or a lambda
 * with a label that holds the exposed name and, where there are arguments, their names in
 * parentheses. AddWidgetRows then hands these overloads to Rows, followed by the event and
 * delegate types nested in the widgets. The overloads share no state and work only on the Wrap
 * passed in, so their order among themselves does not matter, but they must be declared before
 * AddWidgetRows names them.
 */
#include "bindings/engine/ui/event_family.h"
#include "bindings/engine/ui/repeated_members.h"
#include "bindings/wrap/value_equality.h"
#include "platform/engine/gui/gui_event.h"
#include "platform/engine/input/on_screen_keyboard.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/ui/graphics/image.h"
#include "platform/engine/ui/graphics/text.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/input_field.h"
#include "platform/engine/ui/widgets/scroll_rect.h"
#include "platform/engine/ui/widgets/scrollbar.h"
#include "platform/engine/ui/widgets/slider.h"
#include "platform/engine/ui/widgets/toggle.h"
#include "platform/engine/ui/widgets/toggle_group.h"

namespace kr {
namespace {

// ColorBlock gets no Constructor entry here, unlike SpriteState, AnimationTriggers and Navigation.
// Its equality comes from DescribeEquality, where SpriteState and Navigation bind a lambda of
// their own.
void Describe(Wrap<ColorBlock>& w) {
  DescribeEquality(w);
  // Only a getter is passed, so this entry gives scripts no way to assign standard.
  w.Property<&ColorBlock::standard>("standard");
  w.AutoProperty<&ColorBlock::normal>("normal");
  w.AutoProperty<&ColorBlock::hovered>("hovered");
  w.AutoProperty<&ColorBlock::pressed>("pressed");
  w.AutoProperty<&ColorBlock::selected>("selected");
  w.AutoProperty<&ColorBlock::disabled>("disabled");
  w.AutoProperty<&ColorBlock::fadeDuration>("fadeDuration");
  w.AutoProperty<&ColorBlock::colorMultiplier>("colorMultiplier");
}

void Describe(Wrap<SpriteState>& w) {
  w.Constructor<>();
  // The lambda gives operator== a method name that scripts can call. Both operands arrive by const
  // reference, so comparing two states copies neither.
  w.Method("Equals(other)",
           [](const SpriteState& self, const SpriteState& other) { return self == other; });
  w.AutoProperty<&SpriteState::hovered>("hovered");
  w.AutoProperty<&SpriteState::pressed>("pressed");
  w.AutoProperty<&SpriteState::selected>("selected");
  w.AutoProperty<&SpriteState::disabled>("disabled");
}

// No equality entry is described for this type, in contrast to ColorBlock, SpriteState and
// Navigation.
void Describe(Wrap<AnimationTriggers>& w) {
  w.Constructor<>();
  w.AutoProperty<&AnimationTriggers::normal>("normal");
  w.AutoProperty<&AnimationTriggers::hovered>("hovered");
  w.AutoProperty<&AnimationTriggers::pressed>("pressed");
  w.AutoProperty<&AnimationTriggers::selected>("selected");
  w.AutoProperty<&AnimationTriggers::disabled>("disabled");
}

void Describe(Wrap<Navigation>& w) {
  w.Constructor<>();
  w.Method("Equals(other)",
           [](const Navigation& self, const Navigation& other) { return self == other; });
  // The lambda takes no self, so the value does not depend on an instance. It builds a fresh
  // Navigation on each call, so a script that changes the result cannot alter what the next read
  // returns.
  w.Property("defaultNavigation", []() { return Navigation{}; });
  w.AutoProperty<&Navigation::mode>("mode");
  w.AutoProperty<&Navigation::left>("left");
  w.AutoProperty<&Navigation::up>("up");
  w.AutoProperty<&Navigation::right>("right");
  w.AutoProperty<&Navigation::down>("down");
}

void Describe(Wrap<Selectable>& w) {
  w.Method<&Selectable::IsInteractable>("IsInteractable");
  w.Method<&Selectable::Select>("Select");
  w.Method<&Selectable::FindNeighbour>("FindNeighbour(direction)");
  w.Method<&Selectable::FindOnLeft>("FindOnLeft");
  w.Method<&Selectable::FindOnRight>("FindOnRight");
  w.Method<&Selectable::FindOnUp>("FindOnUp");
  w.Method<&Selectable::FindOnDown>("FindOnDown");
  w.Method<&Selectable::FindNearest>("FindNearest(worldDirection)");
  // Bound with Static, so it is called without an instance. The caller supplies the argument to
  // copy into, while allSelectables below is read as a property and takes none.
  w.Static<&Selectable::CopyAllSelectables>("CopyAllSelectables(into)");
  w.Method<&Selectable::IsHovered>("IsHovered");
  w.Method<&Selectable::IsPressed>("IsPressed");
  w.Method<&Selectable::IsSelected>("IsSelected");
  w.Method<&Selectable::ClearState>("ClearState");
  // Selectable passes its own Wrap to this helper just as Button, Toggle, Slider, Scrollbar and
  // InputField pass theirs, so a change to the helper reaches all six types.
  RepeatSelectable(w);
  // This and the next two entries name a getter and no setter: scripts can read them but have
  // nothing here to assign through.
  w.Property<&Selectable::allSelectables>("allSelectables");
  w.Property<&Selectable::allSelectableCount>("allSelectableCount");
  w.Property<&Selectable::currentState>("currentState");
  // Where two members are given, the getter comes first and the setter second. An assignment from
  // a script runs the setter, so whatever the widget does there in response to a change also
  // happens for scripts.
  w.Property<&Selectable::image, &Selectable::setImage>("image");
  w.Property<&Selectable::interactable, &Selectable::setInteractable>("interactable");
  w.Property<&Selectable::transition, &Selectable::setTransition>("transition");
  w.Property<&Selectable::targetGraphic, &Selectable::setTargetGraphic>("targetGraphic");
  w.Property<&Selectable::colors, &Selectable::setColors>("colors");
  w.Property<&Selectable::spriteState, &Selectable::setSpriteState>("spriteState");
  w.AutoProperty<&Selectable::animationTriggers>("animationTriggers");
  w.AutoProperty<&Selectable::navigation>("navigation");
}

void Describe(Wrap<Button>& w) {
  // The event handlers are exposed as ordinary methods, so a script can call them directly with
  // event data that it supplies itself.
  w.Method<&Button::OnPointerClick>("OnPointerClick(eventData)");
  w.Method<&Button::OnSubmit>("OnSubmit(eventData)");
  RepeatSelectable(w);
  w.AutoProperty<&Button::onClick>("onClick");
}

void Describe(Wrap<Toggle>& w) {
  // Bound separately from setIsOn, which serves the isOn property below, so scripts can choose
  // either way of changing the state.
  w.Method<&Toggle::SetIsOnWithoutNotify>("SetIsOnWithoutNotify(on)");
  w.Method<&Toggle::OnPointerClick>("OnPointerClick(eventData)");
  w.Method<&Toggle::OnSubmit>("OnSubmit(eventData)");
  w.Method<&Toggle::IsDestroyed>("IsDestroyed");
  RepeatSelectable(w);
  w.Property<&Toggle::isOn, &Toggle::setIsOn>("isOn");
  w.Property<&Toggle::checkMark, &Toggle::setCheckMark>("checkMark");
  w.Property<&Toggle::group, &Toggle::setGroup>("group");
  // Toggle binds these two members with Field, whereas Slider, Scrollbar, ScrollRect and
  // InputField bind their onValueChanged with AutoProperty. Check the kind of entry when copying a
  // line from one widget to another.
  w.Field<&Toggle::toggleTransition>("toggleTransition");
  w.Field<&Toggle::onValueChanged>("onValueChanged");
}

// ToggleGroup calls neither RepeatSelectable nor RepeatCanvasElement, so what scripts see of it
// through this Wrap is just what is listed here.
void Describe(Wrap<ToggleGroup>& w) {
  w.Method<&ToggleGroup::TurnAllOff>("TurnAllOff(notify)");
  w.Method<&ToggleGroup::AnyTogglesOn>("AnyTogglesOn");
  w.Method<&ToggleGroup::ActiveToggles>("ActiveToggles");
  w.Method<&ToggleGroup::NotifyToggleOn>("NotifyToggleOn(toggle, notify)");
  w.Method<&ToggleGroup::EnsureValidState>("EnsureValidState");
  w.Method<&ToggleGroup::RegisterToggle>("RegisterToggle(toggle)");
  w.Method<&ToggleGroup::UnregisterToggle>("UnregisterToggle(toggle)");
  // A lambda stands in for the accessor because the result has to be converted: scripts receive an
  // Array of Toggle references, not the container type that toggles() itself returns.
  w.Property("toggles",
             [](const ToggleGroup& self) { return Array<Ref<Toggle>>::Of(self.toggles()); });
  w.Property<&ToggleGroup::activeToggle>("activeToggle");
  w.AutoProperty<&ToggleGroup::allowSwitchOff>("allowSwitchOff");
}

void Describe(Wrap<Slider>& w) {
  w.Method<&Slider::SetValueWithoutNotify>("SetValueWithoutNotify(value)");
  // SetDirection and the setDirection used by the direction property below are different members,
  // told apart by the case of one letter. This one takes a second argument, includeRectLayouts,
  // which a property assignment has no room for.
  w.Method<&Slider::SetDirection>("SetDirection(direction, includeRectLayouts)");
  w.Method<&Slider::OnPointerDown>("OnPointerDown(eventData)");
  w.Method<&Slider::OnPrepareDrag>("OnPrepareDrag(eventData)");
  w.Method<&Slider::OnDrag>("OnDrag(eventData)");
  w.Method<&Slider::OnMove>("OnMove(eventData)");
  // Selectable binds these four names too. Written as &Slider::, the lookup starts in Slider, so a
  // version declared there is bound in preference to an inherited one.
  w.Method<&Slider::FindOnLeft>("FindOnLeft");
  w.Method<&Slider::FindOnRight>("FindOnRight");
  w.Method<&Slider::FindOnUp>("FindOnUp");
  w.Method<&Slider::FindOnDown>("FindOnDown");
  w.Method<&Slider::IsDestroyed>("IsDestroyed");
  // The names in the list are those of handlers that Slider has already described itself above.
  // Compare the list with those entries when adding or removing a handler.
  RepeatSelectable(w, {"OnPointerDown", "OnMove"});
  w.Property<&Slider::value, &Slider::setValue>("value");
  w.Property<&Slider::normalizedValue, &Slider::setNormalizedValue>("normalizedValue");
  w.Property<&Slider::minValue, &Slider::setMinValue>("minValue");
  w.Property<&Slider::maxValue, &Slider::setMaxValue>("maxValue");
  w.Property<&Slider::wholeNumbers, &Slider::setWholeNumbers>("wholeNumbers");
  w.Property<&Slider::direction, &Slider::setDirection>("direction");
  w.Property<&Slider::fillRect, &Slider::setFillRect>("fillRect");
  w.Property<&Slider::handleRect, &Slider::setHandleRect>("handleRect");
  w.AutoProperty<&Slider::onValueChanged>("onValueChanged");
}

// Follows the pattern of Slider, with the same handlers and the same list for RepeatSelectable,
// but size and numberOfSteps take the place of the range, wholeNumbers and fillRect entries.
void Describe(Wrap<Scrollbar>& w) {
  w.Method<&Scrollbar::SetValueWithoutNotify>("SetValueWithoutNotify(value)");
  w.Method<&Scrollbar::SetDirection>("SetDirection(direction, includeRectLayouts)");
  w.Method<&Scrollbar::OnPointerDown>("OnPointerDown(eventData)");
  w.Method<&Scrollbar::OnPrepareDrag>("OnPrepareDrag(eventData)");
  w.Method<&Scrollbar::OnDrag>("OnDrag(eventData)");
  w.Method<&Scrollbar::OnMove>("OnMove(eventData)");
  w.Method<&Scrollbar::FindOnLeft>("FindOnLeft");
  w.Method<&Scrollbar::FindOnRight>("FindOnRight");
  w.Method<&Scrollbar::FindOnUp>("FindOnUp");
  w.Method<&Scrollbar::FindOnDown>("FindOnDown");
  w.Method<&Scrollbar::IsDestroyed>("IsDestroyed");
  RepeatSelectable(w, {"OnPointerDown", "OnMove"});
  w.Property<&Scrollbar::value, &Scrollbar::setValue>("value");
  w.Property<&Scrollbar::size, &Scrollbar::setSize>("size");
  w.Property<&Scrollbar::numberOfSteps, &Scrollbar::setNumberOfSteps>("numberOfSteps");
  w.Property<&Scrollbar::direction, &Scrollbar::setDirection>("direction");
  w.Property<&Scrollbar::handleRect, &Scrollbar::setHandleRect>("handleRect");
  w.AutoProperty<&Scrollbar::onValueChanged>("onValueChanged");
}

void Describe(Wrap<ScrollRect>& w) {
  // Scripts can set the scroll position in three ways: through this method with an axis, through
  // normalizedPosition for both axes together, or through the horizontal and vertical properties
  // below. Each is bound to its own C++ member, so a change to the position rules has to hold for
  // all of them.
  w.Method<&ScrollRect::SetNormalizedPositionOnAxis>("SetNormalizedPositionOnAxis(axis, position)");
  w.Method<&ScrollRect::StopMovement>("StopMovement");
  w.Method<&ScrollRect::OnPrepareDrag>("OnPrepareDrag(eventData)");
  w.Method<&ScrollRect::OnBeginDrag>("OnBeginDrag(eventData)");
  w.Method<&ScrollRect::OnDrag>("OnDrag(eventData)");
  w.Method<&ScrollRect::OnEndDrag>("OnEndDrag(eventData)");
  w.Method<&ScrollRect::OnScroll>("OnScroll(eventData)");
  w.Method<&ScrollRect::SetLayoutHorizontal>("SetLayoutHorizontal");
  w.Method<&ScrollRect::SetLayoutVertical>("SetLayoutVertical");
  // ScrollRect takes its shared entries from RepeatCanvasElement, not from RepeatSelectable as the
  // other scrolling widget, Scrollbar, does.
  RepeatCanvasElement(w);
  w.Property<&ScrollRect::normalizedPosition, &ScrollRect::setNormalizedPosition>(
      "normalizedPosition");
  w.Property<&ScrollRect::horizontalNormalizedPosition,
             &ScrollRect::setHorizontalNormalizedPosition>("horizontalNormalizedPosition");
  w.Property<&ScrollRect::verticalNormalizedPosition, &ScrollRect::setVerticalNormalizedPosition>(
      "verticalNormalizedPosition");
  w.Property<&ScrollRect::horizontalScrollbar, &ScrollRect::setHorizontalScrollbar>(
      "horizontalScrollbar");
  w.Property<&ScrollRect::verticalScrollbar, &ScrollRect::setVerticalScrollbar>(
      "verticalScrollbar");
  // isDragging and viewRect have no setter. The viewport entry below is a separate member, bound
  // with AutoProperty.
  w.Property<&ScrollRect::isDragging>("isDragging");
  w.Property<&ScrollRect::viewRect>("viewRect");
  w.AutoProperty<&ScrollRect::horizontalScrollbarVisibility>("horizontalScrollbarVisibility");
  w.AutoProperty<&ScrollRect::verticalScrollbarVisibility>("verticalScrollbarVisibility");
  w.AutoProperty<&ScrollRect::content>("content");
  w.AutoProperty<&ScrollRect::viewport>("viewport");
  w.AutoProperty<&ScrollRect::horizontal>("horizontal");
  w.AutoProperty<&ScrollRect::vertical>("vertical");
  w.AutoProperty<&ScrollRect::movement>("movement");
  w.AutoProperty<&ScrollRect::elasticity>("elasticity");
  w.AutoProperty<&ScrollRect::inertia>("inertia");
  w.AutoProperty<&ScrollRect::decelerationRate>("decelerationRate");
  w.AutoProperty<&ScrollRect::scrollSensitivity>("scrollSensitivity");
  w.AutoProperty<&ScrollRect::velocity>("velocity");
  w.AutoProperty<&ScrollRect::onValueChanged>("onValueChanged");
}

// InputField has the longest description here: editing methods first, then event handlers, then
// state. Several settings come as a getter and setter pair while others are AutoProperty entries,
// so look at how a member is declared before moving it from one form to the other.
void Describe(Wrap<InputField>& w) {
  w.Method<&InputField::SetTextWithoutNotify>("SetTextWithoutNotify(text)");
  w.Method<&InputField::SelectRange>("SelectRange(anchor, caret)");
  w.Method<&InputField::MoveTextStart>("MoveTextStart(shift)");
  w.Method<&InputField::MoveTextEnd>("MoveTextEnd(shift)");
  w.Method<&InputField::Activate>("Activate");
  w.Method<&InputField::Deactivate>("Deactivate");
  w.Method<&InputField::ForceLabelUpdate>("ForceLabelUpdate");
  w.Method<&InputField::ProcessEvent>("ProcessEvent(guiEvent)");
  w.Method<&InputField::OnPointerDown>("OnPointerDown(eventData)");
  w.Method<&InputField::OnPointerClick>("OnPointerClick(eventData)");
  w.Method<&InputField::OnDrag>("OnDrag(eventData)");
  w.Method<&InputField::OnSelect>("OnSelect(eventData)");
  w.Method<&InputField::OnDeselect>("OnDeselect(eventData)");
  w.Method<&InputField::OnUpdateSelected>("OnUpdateSelected(eventData)");
  w.Method<&InputField::OnSubmit>("OnSubmit(eventData)");
  w.Method<&InputField::IsDestroyed>("IsDestroyed");
  // Three names are listed here against two for Slider and Scrollbar, and again each one has its
  // own entry above. The remaining handlers, such as OnDrag and OnSubmit, are described above
  // without being listed.
  RepeatSelectable(w, {"OnPointerDown", "OnSelect", "OnDeselect"});
  w.Property<&InputField::text, &InputField::setText>("text");
  w.Property<&InputField::caretPosition, &InputField::setCaretPosition>("caretPosition");
  w.Property<&InputField::selectionAnchor, &InputField::setSelectionAnchor>("selectionAnchor");
  // The keyboard can be read but not replaced through this entry; keyboardKind and hideMobileInput
  // below are separate settings.
  w.Property<&InputField::keyboard>("keyboard");
  w.Property<&InputField::lineType, &InputField::setLineType>("lineType");
  w.Property<&InputField::caretWidth, &InputField::setCaretWidth>("caretWidth");
  w.Property<&InputField::caretColor, &InputField::setCaretColor>("caretColor");
  w.AutoProperty<&InputField::customCaretColor>("customCaretColor");
  w.AutoProperty<&InputField::enterEnds>("enterEnds");
  w.AutoProperty<&InputField::lineLimit>("lineLimit");
  w.AutoProperty<&InputField::inputKind>("inputKind");
  w.AutoProperty<&InputField::activatesOnSelect>("activatesOnSelect");
  w.AutoProperty<&InputField::restoresOnEscape>("restoresOnEscape");
  w.AutoProperty<&InputField::keyboardKind>("keyboardKind");
  w.AutoProperty<&InputField::hideMobileInput>("hideMobileInput");
  w.Property<&InputField::isFocused>("isFocused");
  w.Property<&InputField::wasCanceled>("wasCanceled");
  w.AutoProperty<&InputField::label>("label");
  w.AutoProperty<&InputField::placeholder>("placeholder");
  w.AutoProperty<&InputField::content>("content");
  w.AutoProperty<&InputField::characterLimit>("characterLimit");
  w.AutoProperty<&InputField::multiline>("multiline");
  w.AutoProperty<&InputField::readOnly>("readOnly");
  w.AutoProperty<&InputField::selectionColor>("selectionColor");
  w.AutoProperty<&InputField::caretBlinkRate>("caretBlinkRate");
  w.AutoProperty<&InputField::asteriskChar>("asteriskChar");
  w.AutoProperty<&InputField::validator>("validator");
  w.AutoProperty<&InputField::onValueChanged>("onValueChanged");
  w.AutoProperty<&InputField::onEndEdit>("onEndEdit");
  // This name differs from the OnSubmit method above only in the case of its first letter. The
  // method is the handler that takes event data; this entry is the onSubmit member.
  w.AutoProperty<&InputField::onSubmit>("onSubmit");
}

}  // namespace

// Every Add receives the same name, Describe. The type argument decides which Wrap is expected,
// and that selects the matching overload, so a new widget needs both an overload above and a line
// here.
void AddWidgetRows(Rows& rows) {
  rows.Add<ColorBlock>(Describe);
  rows.Add<SpriteState>(Describe);
  rows.Add<AnimationTriggers>(Describe);
  rows.Add<Navigation>(Describe);
  rows.Add<Selectable>(Describe);
  rows.Add<Button>(Describe);
  rows.Add<Toggle>(Describe);
  rows.Add<ToggleGroup>(Describe);
  rows.Add<Slider>(Describe);
  rows.Add<Scrollbar>(Describe);
  rows.Add<ScrollRect>(Describe);
  rows.Add<InputField>(Describe);

  // Event types are nested in their widgets and are registered as types in their own right, apart
  // from the properties that expose event members.
  AddDerivedEvent<Button::ClickEvent>(rows);
  AddDerivedEvent<Toggle::ValueEvent>(rows);
  AddDerivedEvent<Slider::ValueEvent>(rows);
  AddDerivedEvent<Scrollbar::ValueEvent>(rows);
  AddDerivedEvent<ScrollRect::ValueEvent>(rows);
  AddDerivedEvent<InputField::ChangeEvent>(rows);
  AddDerivedEvent<InputField::SubmitEvent>(rows);
  // A delegate has no name of its own in the label, just its parameter list: the text, the index
  // of the character and the character being added.
  AddDelegate<InputField::Validator>(rows, "(text, charIndex, addedChar)");
}

}  // namespace kr
