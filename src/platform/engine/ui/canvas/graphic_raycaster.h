#pragma once

#include "platform/engine/ui/events/raycaster.h"

namespace kr {

/// Lets pointers hit the graphics of the canvas on its object, and those of inner canvases that
/// have no raycaster of their own.
class GraphicRaycaster : public Extends<GraphicRaycaster, Raycaster> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.GraphicRaycaster", Module::EngineUI);

  void Raycast(const Ref<PointerEventData>& pointer,
               const ListRef<RaycastResult>& results) override;
  /// The canvas's camera; in world space without one, the main camera.
  Ref<Camera> eventCamera() const override;

  void OnAdded() override;
};

}  // namespace kr
