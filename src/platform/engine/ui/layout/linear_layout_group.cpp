/*
 * Sizes and places children in one line, with one algorithm along the main axis and another across
 * it. Both work from ChildRequest, which already includes scale and expansion, and both hand a
 * start and a slot size to Place, which fits the child into that slot. The input steps add up the
 * same requests for the parent, so what the group asks for matches what it later divides.
 */
#include "platform/engine/ui/layout/linear_layout_group.h"

#include <algorithm>

#include "base/members.h"

namespace kr {

void LinearLayoutGroup::Reflect(MemberTable& members) {
  // The main axis is not registered: the constructor of the concrete row or column sets it.
  members.Field<&LinearLayoutGroup::spacing_>("spacing");
  members.Field<&LinearLayoutGroup::controlsWidth_>("controlsWidth");
  members.Field<&LinearLayoutGroup::controlsHeight_>("controlsHeight");
  members.Field<&LinearLayoutGroup::expandsWidth_>("expandsWidth");
  members.Field<&LinearLayoutGroup::expandsHeight_>("expandsHeight");
  members.Field<&LinearLayoutGroup::reverseArrangement_>("reverseArrangement");
  members.Field<&LinearLayoutGroup::childScalesWidth_>("childScalesWidth");
  members.Field<&LinearLayoutGroup::childScalesHeight_>("childScalesHeight");
}

void LinearLayoutGroup::CalculateLayoutInputHorizontal() {
  // Must come first: it fills children(), which TotalRequest reads.
  Super::CalculateLayoutInputHorizontal();
  Request(0, TotalRequest(0));
}

void LinearLayoutGroup::SetLayoutVertical() {
  Arrange(1);
  // Only here, because the vertical axis is the last to be set; a snapshot taken earlier would
  // miss the new heights.
  FinishLayout();
}

float LinearLayoutGroup::ScaleOf(const RectTransform& child, int axis) const {
  return (axis == 0 ? childScalesWidth_ : childScalesHeight_) ? child.localScale()[axis] : 1;
}

SizeRequest LinearLayoutGroup::ChildRequest(const RectTransform& child, int axis) const {
  const float size = child.size()[axis];
  // A child whose size is not controlled requests exactly the size it has. With expansion on it
  // still gets a larger slot, in which Place aligns it unresized.
  SizeRequest request =
      Controls(axis) ? LayoutRebuilder::RequestOf(child, axis) : SizeRequest{size, size, 0};
  const float scale = ScaleOf(child, axis);
  request.min *= scale;
  request.preferred *= scale;
  if (axis == 0 ? expandsWidth_ : expandsHeight_)
    request.flexible = std::max(request.flexible, 1.f);
  return request;
}

SizeRequest LinearLayoutGroup::TotalRequest(int axis) const {
  const bool along = axis == mainAxis_;
  const auto join = [&](float total, float size) {
    return along ? total + size : std::max(total, size);
  };
  // Three children with a spacing of 10 have gaps of 20. The empty check matters because size() is
  // unsigned and 0 - 1 would wrap.
  const float gaps = along && !children().empty() ? spacing_ * (children().size() - 1) : 0;

  SizeRequest total{gaps, gaps, 0};
  for (const Ref<RectTransform>& child : children()) {
    const SizeRequest request = ChildRequest(*child, axis);
    total = {join(total.min, request.min), join(total.preferred, request.preferred),
             join(total.flexible, request.flexible)};
  }
  return total;
}

void LinearLayoutGroup::ArrangeAlong(int axis) {
  const SizeRequest total = TotalRequest(axis);
  const float room = InnerSize(axis);
  // With a total min of 100, a total preferred of 200 and room for 150, growth is 0.5, so a child
  // asking for 40 to 80 gets 60. With room for 260 the surplus is 60, and a flexible total of 3
  // makes each share 20.
  const float growth = Math::InverseLerp(total.min, total.preferred, room);
  const float surplus = std::max(room - total.preferred, 0.f);
  const float surplusPerShare = total.flexible > 0 ? surplus / total.flexible : 0;

  // Flexible children use up the surplus, so the content fills the room. Otherwise the content is
  // as long as the preferred total, or the room if that is smaller, and the alignment moves it.
  float start = StartOf(axis, total.flexible > 0 ? room : room - surplus);
  std::vector<Ref<RectTransform>> order = children();
  if (reverseArrangement_) std::ranges::reverse(order);
  for (const Ref<RectTransform>& child : order) {
    const SizeRequest request = ChildRequest(*child, axis);
    const float size =
        Math::Lerp(request.min, request.preferred, growth) + request.flexible * surplusPerShare;
    Place(*child, axis, start, size);
    start += size + spacing_;
  }
}

void LinearLayoutGroup::ArrangeAcross(int axis) {
  const float room = InnerSize(axis);
  for (const Ref<RectTransform>& child : children()) {
    const SizeRequest request = ChildRequest(*child, axis);
    const float wanted = request.flexible > 0 ? room : std::min(room, request.preferred);
    // The minimum wins over the room: with room for 100, a minimum of 120 gives 120 and the child
    // overflows.
    const float size = std::max(wanted, request.min);
    Place(*child, axis, StartOf(axis, size), size);
  }
}

void LinearLayoutGroup::Place(RectTransform& child, int axis, float start, float room) const {
  const float scale = ScaleOf(child, axis);
  // A child scaled to nothing keeps its size, since no size would make it take room.
  const float size = Controls(axis) && scale != 0 ? room / scale : child.size()[axis];
  const float extent = size * scale;
  child.PlaceScaledOnAxis(axis, start + (room - extent) * LeadingShare(childAlignment(), axis),
                          size, scale);
}

}  // namespace kr
