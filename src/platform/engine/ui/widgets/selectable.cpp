/*
 * Tracks whether a widget is hovered, pressed, selected or disabled and shows that by tint, sprite
 * or animation trigger. Event handlers set flags, state() boils them down to one state, and
 * ShowChangedState redraws when it differs from the one last shown. LateUpdate makes the same
 * check, which catches changes in surrounding canvas groups. The event system holds the actual
 * selection; selected_ follows it through OnSelect and OnDeselect and is read afresh in OnEnable.
 * Arrow moves look for a neighbour, either named or picked by a score among the enabled
 * selectables, and select it.
 */
#include "platform/engine/ui/widgets/selectable.h"

#include "base/members.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/ui/canvas/canvas_group.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/graphics/image.h"

namespace kr {
namespace {

/// The member of a look that is named after the state.
template <class Look, class Value>
Value ForState(const Look& look, SelectionState state, const Value& normal) {
  // The order must match the values of SelectionState, which index this array. Normal is passed in
  // by the caller because a sprite look has no sprite for it.
  const Value values[] = {normal, look.hovered, look.pressed, look.selected, look.disabled};
  return values[static_cast<int>(state)];
}

Vector3 WorldCenterOf(Selectable& selectable) {
  const Ref<RectTransform> rect = selectable.rectTransform();
  // The centre of the rectangle, not its pivot, so widgets with different pivots are compared
  // alike.
  return rect->TransformPoint(Vector3::From(rect->rect().center()));
}

}  // namespace

void Navigation::Reflect(MemberTable& members) {
  members.Field<&Navigation::mode>("mode");
  members.Field<&Navigation::left>("left");
  members.Field<&Navigation::up>("up");
  members.Field<&Navigation::right>("right");
  members.Field<&Navigation::down>("down");
}

void Selectable::Reflect(MemberTable& members) {
  members.Field<&Selectable::interactable_>("interactable");
  members.Field<&Selectable::transition_>("transition");
  members.Field<&Selectable::targetGraphic_>("targetGraphic");
  members.Field<&Selectable::colors_>("colors");
  members.Field<&Selectable::spriteState_>("spriteState");
  members.Field<&Selectable::animationTriggers>("animationTriggers");
  members.Field<&Selectable::navigation>("navigation");
}

void Selectable::setInteractable(bool interactable) {
  interactable_ = interactable;
  const Ref<EventSystem> system = EventSystem::current();
  // The flag is already stored, so a callback caused by dropping the selection finds the widget
  // disabled.
  if (!interactable && selected_ && system) system->Select(nullptr);
  ShowChangedState();
}

bool Selectable::IsInteractable() const {
  // While inactive, only its own flag counts and the canvas groups are not asked.
  return interactable_ && (!IsActive() || CanvasGroup::AllowInteraction(gameObject()));
}

void Selectable::Select() {
  if (const Ref<EventSystem> system = EventSystem::current()) system->Select(gameObject());
}

Ref<Selectable> Selectable::FindNeighbour(MoveDirection direction) {
  if (navigation.mode == Navigation::Mode::Nearest) {
    // The arrow turns with the widget: on one that is rotated, up means its own up and not that of
    // the screen.
    return FindNearest(transform()->rotation() * Vector3::From(VectorOf(direction)));
  }
  if (navigation.mode == Navigation::Mode::None || direction == MoveDirection::None) return nullptr;
  // The order must match the values of MoveDirection. None has returned above, and CheckIndex
  // guards against other values.
  const Ref<Selectable> named[] = {navigation.left, navigation.up, navigation.right,
                                   navigation.down};
  return named[CheckIndex(static_cast<int>(direction), std::size(named))];
}

Ref<Selectable> Selectable::FindOn(MoveDirection direction) {
  const bool automatic = navigation.mode == Navigation::Mode::Nearest;
  // Left and right on a horizontal scrollbar change its value, so the automatic search offers no
  // neighbour there. Neighbours named explicitly are still returned.
  if (automatic && IsUsable() && StepsAlong(direction)) return nullptr;
  return FindNeighbour(direction);
}

Ref<Selectable> Selectable::FindNearest(Vector3 worldDirection) {
  const Vector3 origin = WorldCenterOf(*this);
  const Vector3 heading = worldDirection.normalized();
  Ref<Selectable> nearest;
  // Starting at 0 leaves out whatever lies behind or exactly sideways, since its score is not
  // positive. A widget with the same centre gives 0 / 0, which fails the comparison too.
  float bestScore = 0;
  for (const Ref<Selectable>& other : EnabledList<Selectable>::All()) {
    if (other == this || other->navigation.mode == Navigation::Mode::None) continue;
    // Highest for what is both close and straight ahead.
    const Vector3 offset = WorldCenterOf(*other) - origin;
    // This equals the cosine of the angle divided by the distance. Straight ahead at 100 scores
    // 0.01, while 60 degrees off at 40 scores 0.5 / 40 = 0.0125 and wins.
    const float score = Vector3::Dot(heading, offset) / offset.sqrMagnitude();
    if (score > bestScore && other->IsInteractable()) {
      // Raised only for an interactable candidate, so a disabled one in front does not hide a
      // usable one further on.
      bestScore = score;
      nearest = other;
    }
  }
  return nearest;
}

void Selectable::ClearState() {
  hovered_ = pressed_ = false;
  // selected_ is left alone, so a widget that holds the selection goes on showing that.
  if (IsActive()) Show(state(), /*atOnce=*/true);
}

Ref<Image> Selectable::image() const {
  return Cast<Image>(targetGraphic_);
}

void Selectable::setImage(const Ref<Image>& image) {
  setTargetGraphic(image);
}

int Selectable::CopyAllSelectables(const Array<Ref<Selectable>>& into) {
  const std::vector<Ref<Selectable>> all = allSelectables();
  // Entries of the array past this count keep what they held.
  const int count = std::min(into.length(), static_cast<int>(all.size()));
  for (int i = 0; i < count; ++i) into.Set(i, all[i]);
  return count;
}

void Selectable::OnPointerEnter(const Ref<PointerEventData>&) {
  // Noted even while the widget is disabled, so that it shows the right state if it becomes
  // interactable under the pointer.
  hovered_ = true;
  ShowChangedState();
}

void Selectable::OnPointerExit(const Ref<PointerEventData>&) {
  hovered_ = false;
  ShowChangedState();
}

void Selectable::OnPointerDown(const Ref<PointerEventData>& event) {
  if (!Accepts(event)) return;
  pressed_ = true;
  ShowChangedState();
  const Ref<EventSystem> system = EventSystem::current();
  // With navigation off, a press does not take the selection.
  if (system && navigation.mode != Navigation::Mode::None) system->Select(gameObject(), event);
}

void Selectable::OnPointerUp(const Ref<PointerEventData>& event) {
  // Only the button is checked here, not whether the widget is usable: one that was disabled
  // during the press must still be released.
  if (event->button == PointerButton::Left) pressed_ = false;
  ShowChangedState();
}

void Selectable::OnSelect(const Ref<EventData>&) {
  selected_ = true;
  ShowChangedState();
}

void Selectable::OnDeselect(const Ref<EventData>&) {
  selected_ = false;
  ShowChangedState();
}

void Selectable::OnMove(const Ref<AxisEventData>& event) {
  Ref<Selectable> neighbour;
  switch (event->direction) {
    case MoveDirection::Left:
      neighbour = FindOnLeft();
      break;
    case MoveDirection::Right:
      neighbour = FindOnRight();
      break;
    case MoveDirection::Up:
      neighbour = FindOnUp();
      break;
    case MoveDirection::Down:
      neighbour = FindOnDown();
      break;
    default:
      break;
  }
  // A neighbour named explicitly can be inactive; the selection then stays where it is.
  if (neighbour && neighbour->IsActive()) neighbour->Select();
}

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  EnabledList<Selectable>::Add(this);
  const Ref<EventSystem> system = EventSystem::current();
  // OnDisable cleared the flag, yet the event system may hold this object as its selection, so it
  // is asked again.
  selected_ = system && system->selectedObject() == gameObject();
  Show(state(), /*atOnce=*/true);
}

void Selectable::OnDisable() {
  EnabledList<Selectable>::Remove(this);
  hovered_ = pressed_ = selected_ = false;
  ClearLook();
}

void Selectable::DropReferences() {
  // These structs hold references of their own, among them neighbours that may point back here, so
  // they are emptied before the base drops its share.
  navigation = {};
  spriteState_ = {};
  Super::DropReferences();
}

bool Selectable::Accepts(const Ref<PointerEventData>& event) const {
  return event->button == PointerButton::Left && IsUsable();
}

SelectionState Selectable::state() const {
  // The order of the tests is the priority: a widget that is selected and held down shows Pressed,
  // and on release Selected, even with the pointer still over it.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  return hovered_ ? SelectionState::Hovered : SelectionState::Normal;
}

void Selectable::ShowChangedState() {
  // Runs each frame from LateUpdate, so the comparison with shown_ keeps a fade in progress from
  // being started again.
  if (IsActive() && state() != shown_) Show(state(), /*atOnce=*/false);
}

void Selectable::Show(SelectionState state, bool atOnce) {
  shown_ = state;
  if (transition_ == Transition::ColorTint && targetGraphic_) {
    targetGraphic_->FadeTint(ForState(colors_, state, colors_.normal) * colors_.colorMultiplier,
                             atOnce ? 0 : colors_.fadeDuration);
  } else if (transition_ == Transition::SpriteSwap) {
    const Ref<Image> image = Cast<Image>(targetGraphic_);
    // Normal passes an empty reference, which takes the override away.
    if (image) image->setOverrideSprite(ForState(spriteState_, state, Ref<Sprite>()));
  } else if (transition_ == Transition::Animation && animationTriggers) {
    const String trigger = ForState(*animationTriggers, state, animationTriggers->normal);
    // The message goes to the widget's own object; a state without a trigger name sends nothing.
    if (!trigger.empty()) gameObject()->SendMessage("SetTrigger", BoxValue(trigger));
  }
}

void Selectable::ClearLook() {
  if (transition_ == Transition::ColorTint && targetGraphic_) {
    // White rather than the normal colour, so a graphic that is being let go keeps no tint.
    // SetLookField relies on this running while the old graphic and transition are still in place.
    targetGraphic_->FadeTint(Color::white(), 0);
  } else {
    Show(SelectionState::Normal, /*atOnce=*/true);
  }
}

std::vector<Ref<Selectable>> Selectable::allSelectables() {
  // Returned by value, so callers can enable or disable widgets while going through the result.
  return EnabledList<Selectable>::All();
}

}  // namespace kr
