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

  /// Whether it can work on this device, and wants to work now.
  virtual bool IsModuleSupported() const { return true; }
  virtual bool ShouldActivateModule() const { return isActiveAndEnabled(); }
  /// Called by the event system when the module takes over and when another takes over from it.
  virtual void ActivateModule() {}
  virtual void DeactivateModule() { CancelGestures(); }
  /// Each frame, before the events are sent.
  virtual void UpdateModule() {}
  /// What it follows, for a look from a debugger.
  String ToString() const override;

  /// The override if there is one, else the source on the same object; one is added if there is
  /// none.
  Ref<InputSource> source();
  /// A source to read in place of the object's own, such as one that a test or a replay feeds.
  Ref<InputSource> inputOverride;
  /// The event system on the same object, which it sends the events for.
  Ref<EventSystem> eventSystem() const;

 protected:
  void OnDisable() override { CancelGestures(); }
};

}  // namespace kr
