#pragma once

#include "base/type_of.h"

namespace kr {

/// A component that says how large its object would like to be. A negative size says nothing. Of
/// several on one object the highest priority counts, and among equals the largest size.
class ILayoutElement : public Interface<ILayoutElement> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("Engine.UI.ILayoutElement", Module::EngineUI);

  /// Called before the sizes are read, children first. All widths are set before any height.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}

  virtual float minWidth() const { return 0; }
  virtual float minHeight() const { return 0; }
  virtual float preferredWidth() const = 0;
  virtual float preferredHeight() const = 0;
  /// Its share of the room that is left when all have their preferred size.
  virtual float flexibleWidth() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

/// A component that sets the rectangle of its object or those of its children. While it is enabled
/// it keeps itself in `EnabledList<ILayoutController>`.
class ILayoutController : public Interface<ILayoutController> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Engine.UI.ILayoutController", Module::EngineUI);

  /// Called parents first.
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  /// Asked every frame: whether the rectangles differ from how its last layout left them.
  virtual bool IsLayoutStale() = 0;
};

}  // namespace kr
