#pragma once

#include "platform/engine/ui/layout/layout_group.h"

namespace kr {

/// Puts its children in one row or column. Each gets its minimum size, then all grow evenly towards
/// their preferred sizes, and what room is left goes to the flexible ones.
class LinearLayoutGroup : public Extends<LinearLayoutGroup, LayoutGroup> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Engine.UI.LinearLayoutGroup", Module::EngineUI);
  static void Reflect(MemberTable& members);

  float spacing() const { return spacing_; }
  void setSpacing(float spacing) { SetLayoutField(spacing_, spacing); }
  /// While this is off, the children keep the size that they have.
  bool controlsWidth() const { return controlsWidth_; }
  void setControlsWidth(bool controls) { SetLayoutField(controlsWidth_, controls); }
  bool controlsHeight() const { return controlsHeight_; }
  void setControlsHeight(bool controls) { SetLayoutField(controlsHeight_, controls); }
  /// While this is on, every child counts as flexible.
  bool expandsWidth() const { return expandsWidth_; }
  void setExpandsWidth(bool expands) { SetLayoutField(expandsWidth_, expands); }
  bool expandsHeight() const { return expandsHeight_; }
  void setExpandsHeight(bool expands) { SetLayoutField(expandsHeight_, expands); }

  /// Whether the children go the other way: right to left, or bottom to top.
  bool reverseArrangement() const { return reverseArrangement_; }
  void setReverseArrangement(bool reverse) { SetLayoutField(reverseArrangement_, reverse); }

  /// Whether a child's local scale counts: its request and the room it takes are scaled.
  bool childScalesWidth() const { return childScalesWidth_; }
  void setChildScalesWidth(bool scales) { SetLayoutField(childScalesWidth_, scales); }
  bool childScalesHeight() const { return childScalesHeight_; }
  void setChildScalesHeight(bool scales) { SetLayoutField(childScalesHeight_, scales); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { Request(1, TotalRequest(1)); }
  void SetLayoutHorizontal() override { Arrange(0); }
  void SetLayoutVertical() override;

 protected:
  explicit LinearLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

 private:
  bool Controls(int axis) const { return axis == 0 ? controlsWidth_ : controlsHeight_; }
  float ScaleOf(const RectTransform& child, int axis) const;
  SizeRequest ChildRequest(const RectTransform& child, int axis) const;
  SizeRequest TotalRequest(int axis) const;
  void Arrange(int axis) { axis == mainAxis_ ? ArrangeAlong(axis) : ArrangeAcross(axis); }
  void ArrangeAlong(int axis);
  void ArrangeAcross(int axis);
  void Place(RectTransform& child, int axis, float start, float room) const;

  int mainAxis_;
  float spacing_ = 0;
  bool controlsWidth_ = true;
  bool controlsHeight_ = true;
  bool expandsWidth_ = false;
  bool expandsHeight_ = false;
  bool reverseArrangement_ = false;
  bool childScalesWidth_ = false;
  bool childScalesHeight_ = false;
};

/// A row, from left to right.
class HorizontalLayoutGroup : public Extends<HorizontalLayoutGroup, LinearLayoutGroup> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.UI.HorizontalLayoutGroup", Module::EngineUI);

  HorizontalLayoutGroup() : Extends(0) {}
};

/// A column, from top to bottom.
class VerticalLayoutGroup : public Extends<VerticalLayoutGroup, LinearLayoutGroup> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.VerticalLayoutGroup", Module::EngineUI);

  VerticalLayoutGroup() : Extends(1) {}
};

}  // namespace kr
