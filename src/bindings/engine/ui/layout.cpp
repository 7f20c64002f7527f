#include "bindings/engine/ui/repeated_members.h"
#include "bindings/wrap/rows.h"
#include "platform/engine/ui/layout/content_size_fitter.h"
#include "platform/engine/ui/layout/grid_layout_group.h"
#include "platform/engine/ui/layout/layout_element.h"
#include "platform/engine/ui/layout/linear_layout_group.h"

namespace kr {
namespace {

template <class Group>
void DescribeSteps(Wrap<Group>& w) {
  RepeatLayoutInput(w);
  w.Method("SetLayoutHorizontal", kMember<&Group::SetLayoutHorizontal>);
  w.Method("SetLayoutVertical", kMember<&Group::SetLayoutVertical>);
}

template <class Group>
void DescribeAbstractSteps(Wrap<Group>& w) {
  w.Method("CalculateLayoutInputVertical", kMember<&Group::CalculateLayoutInputVertical>)
      .Abstract();
  w.Method("SetLayoutHorizontal", kMember<&Group::SetLayoutHorizontal>).Abstract();
  w.Method("SetLayoutVertical", kMember<&Group::SetLayoutVertical>).Abstract();
}

void Describe(Wrap<LayoutRebuilder>& w) {
  w.Static<&LayoutRebuilder::MarkForRebuild>("MarkForRebuild(rect)");
  w.Static<&LayoutRebuilder::RebuildNow>("RebuildNow(rect)");
  w.Static<&LayoutRebuilder::RebuildPending>("RebuildPending");
  w.Static<&LayoutRebuilder::GetMinSize>("GetMinSize(rect, axis)");
  w.Static<&LayoutRebuilder::GetPreferredSize>("GetPreferredSize(rect, axis)");
  w.Static<&LayoutRebuilder::GetFlexibleSize>("GetFlexibleSize(rect, axis)");
  w.Static<&LayoutRebuilder::GetMinWidth>("GetMinWidth(rect)");
  w.Static<&LayoutRebuilder::GetMinHeight>("GetMinHeight(rect)");
  w.Static<&LayoutRebuilder::GetPreferredWidth>("GetPreferredWidth(rect)");
  w.Static<&LayoutRebuilder::GetPreferredHeight>("GetPreferredHeight(rect)");
  w.Static<&LayoutRebuilder::GetFlexibleWidth>("GetFlexibleWidth(rect)");
  w.Static<&LayoutRebuilder::GetFlexibleHeight>("GetFlexibleHeight(rect)");
}

void Describe(Wrap<LayoutElement>& w) {
  RepeatLayoutInput(w);
  w.Property<&LayoutElement::ignoreLayout, &LayoutElement::setIgnoreLayout>("ignoreLayout");
  w.Property<&LayoutElement::minWidth, &LayoutElement::setMinWidth>("minWidth");
  w.Property<&LayoutElement::minHeight, &LayoutElement::setMinHeight>("minHeight");
  w.Property<&LayoutElement::preferredWidth, &LayoutElement::setPreferredWidth>("preferredWidth");
  w.Property<&LayoutElement::preferredHeight, &LayoutElement::setPreferredHeight>(
      "preferredHeight");
  w.Property<&LayoutElement::flexibleWidth, &LayoutElement::setFlexibleWidth>("flexibleWidth");
  w.Property<&LayoutElement::flexibleHeight, &LayoutElement::setFlexibleHeight>("flexibleHeight");
  w.Property<&LayoutElement::layoutPriority, &LayoutElement::setLayoutPriority>("layoutPriority");
}

void Describe(Wrap<ContentSizeFitter>& w) {
  w.Method<&ContentSizeFitter::SetLayoutHorizontal>("SetLayoutHorizontal");
  w.Method<&ContentSizeFitter::SetLayoutVertical>("SetLayoutVertical");
  w.Property<&ContentSizeFitter::horizontalFit, &ContentSizeFitter::setHorizontalFit>(
      "horizontalFit");
  w.Property<&ContentSizeFitter::verticalFit, &ContentSizeFitter::setVerticalFit>("verticalFit");
}

void Describe(Wrap<LayoutGroup>& w) {
  w.Method<&LayoutGroup::CalculateLayoutInputHorizontal>("CalculateLayoutInputHorizontal");
  DescribeAbstractSteps(w);
  w.AutoProperty<&LayoutGroup::padding>("padding");
  w.Property<&LayoutGroup::childAlignment, &LayoutGroup::setChildAlignment>("childAlignment");
  RepeatLayoutSizes(w);
}

void Describe(Wrap<LinearLayoutGroup>& w) {
  DescribeSteps(w);
  DescribeAbstractSteps(w);
  w.Property<&LinearLayoutGroup::spacing, &LinearLayoutGroup::setSpacing>("spacing");
  w.Property<&LinearLayoutGroup::reverseArrangement, &LinearLayoutGroup::setReverseArrangement>(
      "reverseArrangement");
  w.Property<&LinearLayoutGroup::childScalesWidth, &LinearLayoutGroup::setChildScalesWidth>(
      "childScalesWidth");
  w.Property<&LinearLayoutGroup::childScalesHeight, &LinearLayoutGroup::setChildScalesHeight>(
      "childScalesHeight");
  w.Property<&LinearLayoutGroup::controlsWidth, &LinearLayoutGroup::setControlsWidth>(
      "controlsWidth");
  w.Property<&LinearLayoutGroup::controlsHeight, &LinearLayoutGroup::setControlsHeight>(
      "controlsHeight");
  w.Property<&LinearLayoutGroup::expandsWidth, &LinearLayoutGroup::setExpandsWidth>("expandsWidth");
  w.Property<&LinearLayoutGroup::expandsHeight, &LinearLayoutGroup::setExpandsHeight>(
      "expandsHeight");
}

void Describe(Wrap<GridLayoutGroup>& w) {
  DescribeSteps(w);
  w.Property<&GridLayoutGroup::startCorner, &GridLayoutGroup::setStartCorner>("startCorner");
  w.Property<&GridLayoutGroup::startAxis, &GridLayoutGroup::setStartAxis>("startAxis");
  w.Property<&GridLayoutGroup::cellSize, &GridLayoutGroup::setCellSize>("cellSize");
  w.Property<&GridLayoutGroup::spacing, &GridLayoutGroup::setSpacing>("spacing");
  w.Property<&GridLayoutGroup::constraint, &GridLayoutGroup::setConstraint>("constraint");
  w.Property<&GridLayoutGroup::constraintCount, &GridLayoutGroup::setConstraintCount>(
      "constraintCount");
}

}  // namespace

void AddLayoutRows(Rows& rows) {
  rows.Add<LayoutRebuilder>(Describe);
  rows.Add<LayoutElement>(Describe);
  rows.Add<ContentSizeFitter>(Describe);
  rows.Add<LayoutGroup>(Describe);
  rows.Add<LinearLayoutGroup>(Describe);
  rows.Add<GridLayoutGroup>(Describe);

  rows.Add<HorizontalLayoutGroup>(DescribeSteps);
  rows.Add<VerticalLayoutGroup>(DescribeSteps);
}

}  // namespace kr
