#pragma once

#include "base/list.h"
#include "platform/engine/ui/canvas/ui_behaviour.h"
#include "platform/engine/ui/events/pointer_event_data.h"

namespace kr {

/// Tells the event system, while it is enabled, what lies under a pointer.
class Raycaster : public Extends<Raycaster, UIBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Engine.Events.Raycaster", Module::EngineUI);

  /// Appends its hits, in any order.
  virtual void Raycast(const Ref<PointerEventData>& pointer,
                       const ListRef<RaycastResult>& results) = 0;
  /// Null where world positions are screen pixels.
  virtual Ref<Camera> eventCamera() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kr
