#pragma once

#include <climits>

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

  /// Between the hits of two raycasters, those of the higher priority come first: the sort
  /// priority before the render priority, and both before depth and distance. The lowest value
  /// leaves the order to depth and distance.
  static constexpr int kNoPriority = INT_MIN;
  virtual int sortOrderPriority() const { return kNoPriority; }
  virtual int renderOrderPriority() const { return kNoPriority; }
  /// The raycaster of the outermost object above it, itself included, that has one.
  Ref<Raycaster> rootRaycaster() const;
  /// Its object, its camera and its priorities, for a look from a debugger.
  String ToString() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kr
