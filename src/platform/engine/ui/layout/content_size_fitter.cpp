/*
 * Resizes its object one axis at a time to the minimum or preferred size requested for it, and
 * records the size that results.
 */
#include "platform/engine/ui/layout/content_size_fitter.h"

#include "base/members.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/ui/layout/layout_rebuilder.h"

namespace kr {

void ContentSizeFitter::Reflect(MemberTable& members) {
  members.Field<&ContentSizeFitter::horizontalFit_>("horizontalFit");
  members.Field<&ContentSizeFitter::verticalFit_>("verticalFit");
}

void ContentSizeFitter::OnEnable() {
  EnabledList<ILayoutController>::Add(this);
  SetLayoutDirty();
}

void ContentSizeFitter::OnDisable() {
  EnabledList<ILayoutController>::Remove(this);
}

void ContentSizeFitter::FitAxis(int axis, Fit fit) {
  const Ref<RectTransform> rect = rectTransform();
  if (fit != Fit::None) {
    const SizeRequest request = LayoutRebuilder::RequestOf(*rect, axis);
    rect->SetSizeOnAxis(axis, fit == Fit::MinSize ? request.min : request.preferred);
  }
  // Recorded even when the fit is None, since otherwise an axis left alone would keep the layout
  // stale after an outside resize.
  fittedSize_ = rect->size();
}

}  // namespace kr
