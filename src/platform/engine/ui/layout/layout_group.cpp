/*
 * Keeps the list of children to arrange and does the padding arithmetic that derived groups share.
 * The horizontal input step fills the list, so it has to run before children() is read for either
 * axis. A derived group then reports its needs through Request and places content with InnerSize
 * and StartOf. Survey takes a snapshot, and a later one that differs marks the layout as stale.
 */
#include "platform/engine/ui/layout/layout_group.h"

#include "base/members.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/ui/canvas/hierarchy.h"
#include "platform/engine/ui/layout/layout_element.h"

namespace kr {

void LayoutGroup::Reflect(MemberTable& members) {
  members.Field<&LayoutGroup::padding>("padding");
  members.Field<&LayoutGroup::childAlignment_>("childAlignment");
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  children_ = ActiveChildrenOf(*rectTransform());
  std::erase_if(children_, [](const Ref<RectTransform>& child) {
    const Ref<LayoutElement> element = FindWorking<LayoutElement>(*child->gameObject());
    return element && element->ignoreLayout();
  });
}

void LayoutGroup::OnEnable() {
  EnabledList<ILayoutController>::Add(this);
  SetLayoutDirty();
}

void LayoutGroup::OnDisable() {
  EnabledList<ILayoutController>::Remove(this);
  children_.clear();
  SetLayoutDirty();
}

void LayoutGroup::Request(int axis, SizeRequest content) {
  const Vector2 sides = PaddingOn(axis);
  const float both = sides.x + sides.y;
  // Only the lengths get the padding; flexible is a share, not a length.
  request_[axis] = {content.min + both, content.preferred + both, content.flexible};
}

float LayoutGroup::InnerSize(int axis) {
  const Vector2 sides = PaddingOn(axis);
  return rectTransform()->size()[axis] - sides.x - sides.y;
}

float LayoutGroup::StartOf(int axis, float contentSize) {
  // With a size of 200, padding of 10 on both sides, content of 100 and a leading share of 0.5,
  // this is 10 + (180 - 100) * 0.5 = 50.
  return PaddingOn(axis).x + (InnerSize(axis) - contentSize) * LeadingShare(childAlignment_, axis);
}

LayoutGroup::Arrangement LayoutGroup::Survey() {
  const Ref<RectTransform> rect = rectTransform();
  Arrangement arrangement{rect->size(), {PaddingOn(0), PaddingOn(1)}, {}};
  // Reads the children afresh instead of using children_, so one added or removed since the last
  // layout shows up. Children that ignore the layout are included.
  for (const Ref<RectTransform>& child : ActiveChildrenOf(*rect)) {
    arrangement.childSizes.emplace_back(child.get(), child->size());
  }
  return arrangement;
}

Vector2 LayoutGroup::PaddingOn(int axis) const {
  if (!padding) return {};
  return {static_cast<float>(axis == 0 ? padding->left : padding->top),
          static_cast<float>(axis == 0 ? padding->right : padding->bottom)};
}

}  // namespace kr
