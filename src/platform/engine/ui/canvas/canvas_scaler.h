#pragma once

#include "platform/engine/ui/canvas/ui_behaviour.h"

namespace kr {

/// Scales the canvas on its object, so that UI made for one resolution fits any screen.
class CanvasScaler : public Extends<CanvasScaler, UIBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.CanvasScaler", Module::EngineUI);
  static void Reflect(MemberTable& members);

  Vector2 referenceResolution{1280, 720};
  /// 0 keeps the reference width and 1 the reference height.
  float heightWeight = 0;

 protected:
  void OnEnable() override { Update(); }
  void Update() override;
};

}  // namespace kr
