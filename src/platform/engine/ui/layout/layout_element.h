/*
 * Stores fixed answers to the questions a layout asks of an element, and returns them as they were
 * set, without measuring anything. The setters go through SetLayoutField, and switching the
 * component on or off marks the layout dirty as well.
 */
#pragma once

#include "platform/engine/ui/canvas/ui_behaviour.h"
#include "platform/engine/ui/layout/layout_roles.h"

namespace kr {

/// Overrides the sizes that its object asks of a layout, or takes the object out of the layout.
class LayoutElement : public Extends<LayoutElement, UIBehaviour, ILayoutElement> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.LayoutElement", Module::EngineUI);
  static void Reflect(MemberTable& members);

  bool ignoreLayout() const { return ignoreLayout_; }
  // The sizes stay stored while the object is ignored, so they hold again once this is cleared.
  void setIgnoreLayout(bool ignore) { SetLayoutField(ignoreLayout_, ignore); }
  float minWidth() const override { return minWidth_; }
  void setMinWidth(float width) { SetLayoutField(minWidth_, width); }
  float minHeight() const override { return minHeight_; }
  void setMinHeight(float height) { SetLayoutField(minHeight_, height); }
  float preferredWidth() const override { return preferredWidth_; }
  void setPreferredWidth(float width) { SetLayoutField(preferredWidth_, width); }
  float preferredHeight() const override { return preferredHeight_; }
  void setPreferredHeight(float height) { SetLayoutField(preferredHeight_, height); }
  float flexibleWidth() const override { return flexibleWidth_; }
  void setFlexibleWidth(float share) { SetLayoutField(flexibleWidth_, share); }
  float flexibleHeight() const override { return flexibleHeight_; }
  void setFlexibleHeight(float share) { SetLayoutField(flexibleHeight_, share); }
  int layoutPriority() const override { return layoutPriority_; }
  void setLayoutPriority(int priority) { SetLayoutField(layoutPriority_, priority); }

 protected:
  void OnEnable() override { SetLayoutDirty(); }
  // Needed as much as on enabling, because the overrides stop counting and a layout made with them
  // would otherwise stay.
  void OnDisable() override { SetLayoutDirty(); }

 private:
  bool ignoreLayout_ = false;
  // The six sizes start at -1, which no real size can be, and the getters return it unchanged.
  // Zero is therefore a different setting from the default.
  float minWidth_ = -1;
  float minHeight_ = -1;
  float preferredWidth_ = -1;
  float preferredHeight_ = -1;
  float flexibleWidth_ = -1;
  float flexibleHeight_ = -1;
  int layoutPriority_ = 1;
};

}  // namespace kr
