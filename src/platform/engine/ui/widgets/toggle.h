#pragma once

#include "platform/engine/ui/events/ui_event.h"
#include "platform/engine/ui/widgets/selectable.h"

namespace kr {

class ToggleGroup;

/// A switch that a click turns on and off.
class Toggle : public Extends<Toggle, Selectable, IPointerClickHandler, ISubmitHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.Toggle", Module::EngineUI);
  static void Reflect(MemberTable& members);

  using ValueEvent = NamedEvent<"Engine.UI.Toggle+ValueEvent", Module::EngineUI, UIEvent<bool>>;

  /// How the check mark comes and goes.
  enum class Transition { None, Fade };
  friend constexpr TypeDecl DeclareType(Transition) {
    return DeclareEnum("Engine.UI.Toggle+Transition", Module::EngineUI, 1);
  }

  bool isOn() const { return isOn_; }
  void setIsOn(bool on) { Set(on, /*notify=*/true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, /*notify=*/false); }

  /// The graphic that shows only while it is on.
  Ref<Graphic> checkMark() const { return checkMark_; }
  void setCheckMark(const Ref<Graphic>& graphic);
  Ref<ToggleGroup> group() const { return group_; }
  void setGroup(const Ref<ToggleGroup>& group);

  void OnPointerClick(const Ref<PointerEventData>& event) override;
  void OnSubmit(const Ref<EventData>& event) override;

  /// Fading takes the colours' fade duration.
  Transition toggleTransition = Transition::Fade;
  Ref<ValueEvent> onValueChanged = New<ValueEvent>();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;

  bool IsGrouped() const;
  void Set(bool on, bool notify);
  /// The change itself, whatever the group says.
  void Turn(bool on, bool notify);
  void TurnOthersOff(bool notify);
  void ShowCheckMark(float duration);

  bool isOn_ = false;
  Ref<Graphic> checkMark_;
  Ref<ToggleGroup> group_;
};

}  // namespace kr
