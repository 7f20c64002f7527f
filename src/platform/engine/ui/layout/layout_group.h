#pragma once

#include "platform/engine/math/rect_offset.h"
#include "platform/engine/ui/canvas/ui_behaviour.h"
#include "platform/engine/ui/layout/alignment.h"
#include "platform/engine/ui/layout/layout_rebuilder.h"
#include "platform/engine/ui/layout/layout_roles.h"

namespace kr {

/// Arranges the active children of its object, and asks for the room that they need.
class LayoutGroup : public Extends<LayoutGroup, UIBehaviour, ILayoutElement, ILayoutController> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("Engine.UI.LayoutGroup", Module::EngineUI);
  static void Reflect(MemberTable& members);

  Alignment childAlignment() const { return childAlignment_; }
  void setChildAlignment(Alignment alignment) { SetLayoutField(childAlignment_, alignment); }

  /// Finds the children to arrange.
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override = 0;
  void SetLayoutHorizontal() override = 0;
  void SetLayoutVertical() override = 0;
  bool IsLayoutStale() override { return Survey() != arranged_; }

  float minWidth() const override { return request_[0].min; }
  float minHeight() const override { return request_[1].min; }
  float preferredWidth() const override { return request_[0].preferred; }
  float preferredHeight() const override { return request_[1].preferred; }
  float flexibleWidth() const override { return request_[0].flexible; }
  float flexibleHeight() const override { return request_[1].flexible; }

  /// Null counts as none.
  Ref<RectOffset> padding = New<RectOffset>();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  const std::vector<Ref<RectTransform>>& children() const { return children_; }
  /// What the children need together; the padding is added here.
  void Request(int axis, SizeRequest content);
  /// The room inside the padding.
  float InnerSize(int axis);
  /// From the left or top edge to where content of that size starts.
  float StartOf(int axis, float contentSize);
  /// The last step of a layout: changes from here on make it stale.
  void FinishLayout() { arranged_ = Survey(); }

 private:
  /// All that can change a layout without telling it.
  struct Arrangement {
    bool operator==(const Arrangement&) const = default;

    Vector2 size;
    std::array<Vector2, 2> padding;
    std::vector<std::pair<const RectTransform*, Vector2>> childSizes;
  };

  Arrangement Survey();
  /// Before (x) and after (y) the content.
  Vector2 PaddingOn(int axis) const;

  Alignment childAlignment_ = Alignment::TopLeft;
  std::vector<Ref<RectTransform>> children_;
  std::array<SizeRequest, 2> request_;
  Arrangement arranged_;
};

}  // namespace kr
