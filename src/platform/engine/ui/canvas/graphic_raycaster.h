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
  /// An overlay's hits rank by its canvas's sorting layer and then its order, and by the place
  /// of its canvas's layer among those drawn, which follows from those.
  int sortOrderPriority() const override;
  int renderOrderPriority() const override;

  /// What may stand in front of the graphics and take the pointer instead. This engine has no
  /// physics, so nothing solid is ever hit and both are kept.
  enum class Blocking { None, TwoD, ThreeD, All };
  friend constexpr TypeDecl DeclareType(Blocking) {
    return DeclareEnum("Engine.UI.GraphicRaycaster+Blocking", Module::EngineUI, 3);
  }
  Blocking blockingObjects = Blocking::None;
  int blockingMask = -1;
  /// Whether graphics seen from behind are missed.
  bool ignoreReversedGraphics = true;

  void OnAdded() override;
};

}  // namespace kr
