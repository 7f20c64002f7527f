/*
 * Names the fields of the three item configs in member tables, each under its own C++ name, and
 * checks whether a staggered layout can be used. A Reflect stores nothing itself; it hands over
 * member pointers.
 */
#include "platform/packages/scroll_view/view_settings.h"

#include "base/members.h"

namespace kr::scroll_view {

void ListItemConfig::Reflect(MemberTable& members) {
  members.Field<&ListItemConfig::itemTemplate>("itemTemplate");
  members.Field<&ListItemConfig::padding>("padding");
  members.Field<&ListItemConfig::initialCount>("initialCount");
  members.Field<&ListItemConfig::startOffset>("startOffset");
}

void GridItemConfig::Reflect(MemberTable& members) {
  members.Field<&GridItemConfig::itemTemplate>("itemTemplate");
  members.Field<&GridItemConfig::initialCount>("initialCount");
}

void StaggeredItemConfig::Reflect(MemberTable& members) {
  members.Field<&StaggeredItemConfig::itemTemplate>("itemTemplate");
  members.Field<&StaggeredItemConfig::padding>("padding");
  members.Field<&StaggeredItemConfig::initialCount>("initialCount");
}

// Null offsets mean even spreading, while given ones must match the lanes one to one: 3 lanes with
// 2 offsets fail.
bool StaggeredLayout::IsValid() const {
  constexpr int kMostLanes = 256;
  return laneCount > 0 && laneCount <= kMostLanes && laneWidth > 0 &&
         (!laneOffsets || laneOffsets.length() == laneCount);
}

}  // namespace kr::scroll_view
