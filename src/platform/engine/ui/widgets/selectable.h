#pragma once

#include "platform/engine/ui/canvas/ui_behaviour.h"
#include "platform/engine/ui/events/event_handlers.h"
#include "platform/engine/ui/widgets/selectable_look.h"

namespace kr {

class Graphic;
class Image;
class Selectable;

/// Where the arrow keys lead from a selectable.
struct Navigation {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.UI.Navigation", Module::EngineUI);
  static void Reflect(MemberTable& members);
  bool operator==(const Navigation&) const = default;

  enum class Mode {
    None,
    Nearest,   ///< To the nearest selectable in that direction.
    Explicit,  ///< To the neighbours named here.
  };
  friend constexpr TypeDecl DeclareType(Mode) {
    return DeclareEnum("Engine.UI.Navigation+Mode", Module::EngineUI);
  }

  Mode mode = Mode::Nearest;
  Ref<Selectable> left;
  Ref<Selectable> up;
  Ref<Selectable> right;
  Ref<Selectable> down;
};

/// The base of the widgets: it can be hovered, pressed and selected, and shows which it is.
class Selectable : public Extends<Selectable, UIBehaviour, IPointerEnterHandler,
                                  IPointerExitHandler, IPointerDownHandler, IPointerUpHandler,
                                  ISelectHandler, IDeselectHandler, IMoveHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.Selectable", Module::EngineUI);
  static void Reflect(MemberTable& members);

  enum class Transition { None, ColorTint, SpriteSwap, Animation };
  friend constexpr TypeDecl DeclareType(Transition) {
    return DeclareEnum("Engine.UI.Selectable+Transition", Module::EngineUI);
  }

  /// The enabled ones, in the order they were enabled.
  static std::vector<Ref<Selectable>> allSelectables();
  static int allSelectableCount() { return static_cast<int>(allSelectables().size()); }
  /// Copies as many as fit into `into`, without making a new array, and says how many.
  static int CopyAllSelectables(const Array<Ref<Selectable>>& into);

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable);
  /// Also asks the canvas groups around it.
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void setTransition(Transition transition) { SetLookField(transition_, transition); }
  /// What is tinted or swapped: at first the graphic on its own object.
  Ref<Graphic> targetGraphic() const { return targetGraphic_; }
  void setTargetGraphic(const Ref<Graphic>& graphic) { SetLookField(targetGraphic_, graphic); }
  ColorBlock colors() const { return colors_; }
  void setColors(const ColorBlock& colors) { SetLookField(colors_, colors); }
  SpriteState spriteState() const { return spriteState_; }
  void setSpriteState(const SpriteState& sprites) { SetLookField(spriteState_, sprites); }

  /// Makes it the current event system's selection.
  void Select();
  Ref<Selectable> FindNeighbour(MoveDirection direction);
  /// Where each arrow leads; a widget that the arrows along it change leads nowhere that way.
  Ref<Selectable> FindOnLeft() { return FindOn(MoveDirection::Left); }
  Ref<Selectable> FindOnRight() { return FindOn(MoveDirection::Right); }
  Ref<Selectable> FindOnUp() { return FindOn(MoveDirection::Up); }
  Ref<Selectable> FindOnDown() { return FindOn(MoveDirection::Down); }
  /// The enabled, interactable selectable that lies nearest ahead in a world direction.
  Ref<Selectable> FindNearest(Vector3 worldDirection);

  /// What it shows now.
  SelectionState currentState() const { return state(); }
  bool IsHovered() const { return hovered_ && IsInteractable(); }
  bool IsPressed() const { return pressed_ && IsInteractable(); }
  bool IsSelected() const { return selected_; }
  /// Forgets hovering and pressing and shows itself normal at once.
  void ClearState();

  /// The target graphic, if it is an image.
  Ref<Image> image() const;
  void setImage(const Ref<Image>& image);

  void OnPointerEnter(const Ref<PointerEventData>& event) override;
  void OnPointerExit(const Ref<PointerEventData>& event) override;
  void OnPointerDown(const Ref<PointerEventData>& event) override;
  void OnPointerUp(const Ref<PointerEventData>& event) override;
  void OnSelect(const Ref<EventData>& event) override;
  void OnDeselect(const Ref<EventData>& event) override;
  void OnMove(const Ref<AxisEventData>& event) override;

  Navigation navigation;
  Ref<AnimationTriggers> animationTriggers = New<AnimationTriggers>();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Notices what the canvas groups around it have changed.
  void LateUpdate() override { ShowChangedState(); }
  void DropReferences() override;

  bool IsUsable() const { return IsActive() && IsInteractable(); }
  /// Whether an arrow that way changes its value rather than leaving it.
  virtual bool StepsAlong(MoveDirection /*direction*/) const { return false; }
  /// Whether it is usable and the event is one of a finger or of the left button.
  bool Accepts(const Ref<PointerEventData>& event) const;

 private:
  template <class T>
  void SetLookField(T& field, const T& value) {
    if (IsActive()) ClearLook();
    field = value;
    if (IsActive()) Show(state(), /*atOnce=*/true);
  }

  SelectionState state() const;
  void ShowChangedState();
  void Show(SelectionState state, bool atOnce);
  void ClearLook();
  Ref<Selectable> FindOn(MoveDirection direction);

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Ref<Graphic> targetGraphic_;
  ColorBlock colors_;
  SpriteState spriteState_;

  bool hovered_ = false;
  bool pressed_ = false;
  bool selected_ = false;
  SelectionState shown_ = SelectionState::Normal;
};

}  // namespace kr
