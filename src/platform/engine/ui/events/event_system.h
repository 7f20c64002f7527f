#pragma once

#include "base/list.h"
#include "platform/engine/ui/canvas/ui_behaviour.h"
#include "platform/engine/ui/events/pointer_event_data.h"

namespace kr {

class InputModule;

/// Has its input module send the frame's events, and keeps the selection. A scene needs one for
/// its UI to react; of several, only the one enabled first works.
class EventSystem : public Extends<EventSystem, UIBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Events.EventSystem", Module::EngineUI);
  static void Reflect(MemberTable& members);

  /// The one that works, or null.
  static Ref<EventSystem> current();
  /// Makes that one work while it is enabled, before the one enabled first.
  static void setCurrent(const Ref<EventSystem>& system);

  /// The first enabled module on its object. The standard one is added if there is none at all.
  Ref<InputModule> inputModule() const;

  /// What receives the keyboard's events.
  Ref<GameObject> selectedObject() const { return selected_; }
  /// What was selected before the present selection.
  Ref<GameObject> lastSelectedObject() const { return lastSelected_; }
  /// Sends deselect to the old object, then select to the new one, which may be null.
  void Select(const Ref<GameObject>& object, const Ref<EventData>& cause = nullptr);

  /// Replaces `results` with all that lies under the pointer, topmost first.
  void RaycastAll(const Ref<PointerEventData>& pointer, const ListRef<RaycastResult>& results);
  /// For a finger's id, or -1 for the mouse.
  bool IsPointerOverObject(int pointerId) const;
  /// Chooses the module that works now and hands it the work, without waiting for the frame.
  void UpdateModules();
  /// Whether the application has the focus.
  static bool isFocused();

  /// The selection and the module that works, for a look from a debugger.
  String ToString() const override;

  /// The pixels that a pressed pointer travels before it drags.
  /// True while the objects that lose and gain the selection are being told.
  bool alreadySelecting() const { return selecting_; }

  /// Selected whenever the system is enabled with nothing selected.
  Ref<GameObject> firstSelectedObject;
  int dragThreshold = 10;
  bool keyboardNavigation = true;

 protected:
  /// Events come before the updates that may want to know of them.
  int executionOrder() const override { return -1000; }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void DropReferences() override;

 private:
  Ref<GameObject> selected_;
  Ref<GameObject> lastSelected_;
  /// The module that was last activated; it is deactivated when another takes over.
  Ref<InputModule> activeModule_;
  bool selecting_ = false;
};

}  // namespace kr
