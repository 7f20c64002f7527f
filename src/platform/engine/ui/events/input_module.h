#pragma once

#include "platform/engine/ui/canvas/ui_behaviour.h"

namespace kr {

class EventSystem;
class InputSource;

/// Turns input into events, for the event system on the same object.
class InputModule : public Extends<InputModule, UIBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Engine.Events.InputModule", Module::EngineUI);

  /// Sends the events of this frame.
  virtual void Process() = 0;
  /// Ends whatever gesture is in progress, without a click.
  virtual void CancelGestures() {}
  virtual bool IsPointerOverObject(int /*pointerId*/) const { return false; }

  /// The source on the same object; one is added if there is none.
  Ref<InputSource> source();

 protected:
  Ref<EventSystem> eventSystem() const;
  void OnDisable() override { CancelGestures(); }
};

}  // namespace kr
