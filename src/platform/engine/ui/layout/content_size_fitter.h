/*
 * Fits an object's size to its layout request, with a separate choice for each axis. The two
 * layout steps both go through FitAxis, which leaves its result in fittedSize_, and IsLayoutStale
 * compares the present size with that.
 */
#pragma once

#include "platform/engine/ui/canvas/ui_behaviour.h"
#include "platform/engine/ui/layout/layout_roles.h"

namespace kr {

/// Gives its object the size that the object's layout elements ask for.
class ContentSizeFitter : public Extends<ContentSizeFitter, UIBehaviour, ILayoutController> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.ContentSizeFitter", Module::EngineUI);
  static void Reflect(MemberTable& members);

  enum class Fit { None, MinSize, PreferredSize };
  friend constexpr TypeDecl DeclareType(Fit) {
    return DeclareEnum("Engine.UI.ContentSizeFitter+Fit", Module::EngineUI);
  }

  Fit horizontalFit() const { return horizontalFit_; }
  void setHorizontalFit(Fit fit) { SetLayoutField(horizontalFit_, fit); }
  Fit verticalFit() const { return verticalFit_; }
  void setVerticalFit(Fit fit) { SetLayoutField(verticalFit_, fit); }

  void SetLayoutHorizontal() override { FitAxis(0, horizontalFit_); }
  void SetLayoutVertical() override { FitAxis(1, verticalFit_); }
  // Both axes are compared, so a resize by something else counts even along an axis whose fit is
  // None.
  bool IsLayoutStale() override { return rectTransform()->size() != fittedSize_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FitAxis(int axis, Fit fit);

  Fit horizontalFit_ = Fit::None;
  Fit verticalFit_ = Fit::None;
  // The whole size after the latest FitAxis, not just the axis that it fitted.
  Vector2 fittedSize_;
};

}  // namespace kr
