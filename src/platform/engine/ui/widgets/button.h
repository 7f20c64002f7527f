#pragma once

#include "platform/engine/ui/events/ui_event.h"
#include "platform/engine/ui/widgets/selectable.h"

namespace kr {

/// Raises its event when it is clicked, or submitted while selected.
class Button : public Extends<Button, Selectable, IPointerClickHandler, ISubmitHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.Button", Module::EngineUI);
  static void Reflect(MemberTable& members);

  using ClickEvent = NamedEvent<"Engine.UI.Button+ClickEvent", Module::EngineUI, UIEvent<>>;

  void OnPointerClick(const Ref<PointerEventData>& event) override;
  void OnSubmit(const Ref<EventData>& event) override;

  Ref<ClickEvent> onClick = New<ClickEvent>();
};

}  // namespace kr
