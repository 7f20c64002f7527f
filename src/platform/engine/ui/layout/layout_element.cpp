/*
 * Registers the stored overrides under their member names. The values are neither checked nor
 * clamped here, and the rest of the component is inline in its header.
 */
#include "platform/engine/ui/layout/layout_element.h"

#include "base/members.h"

namespace kr {

void LayoutElement::Reflect(MemberTable& members) {
  members.Field<&LayoutElement::ignoreLayout_>("ignoreLayout");
  members.Field<&LayoutElement::minWidth_>("minWidth");
  members.Field<&LayoutElement::minHeight_>("minHeight");
  members.Field<&LayoutElement::preferredWidth_>("preferredWidth");
  members.Field<&LayoutElement::preferredHeight_>("preferredHeight");
  members.Field<&LayoutElement::flexibleWidth_>("flexibleWidth");
  members.Field<&LayoutElement::flexibleHeight_>("flexibleHeight");
  members.Field<&LayoutElement::layoutPriority_>("layoutPriority");
}

}  // namespace kr
