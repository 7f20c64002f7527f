#pragma once

#include "platform/engine/ui/events/pointer_input_module.h"

namespace kr {

struct Touch;

/// Drives the UI by touch, mouse and keyboard: the arrows move the selection, Enter submits and
/// Escape cancels.
class StandardInputModule : public Extends<StandardInputModule, PointerInputModule> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Events.StandardInputModule", Module::EngineUI);

  void Process() override;

 private:
  void ProcessKeys(const InputSource& input, const Ref<EventSystem>& system);
  void ProcessTouch(const Touch& touch);
  void ProcessMouse(const InputSource& input);
};

}  // namespace kr
