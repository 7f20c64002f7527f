/*
 * Describes the setting objects of the scroll views to the script bindings: item configurations,
 * places, parameters and layouts. Nearly all of it is plain data with a constructor and fields;
 * the staggered layout also has a validity check. The three parameter types offer a static call
 * that returns a fresh object with default values. AddViewSettingRows registers the types and the
 * lists of configurations.
 */
#include "platform/packages/scroll_view/view_settings.h"

#include "bindings/library/list_family.h"

namespace kr {
namespace {

using namespace scroll_view;

void Describe(Wrap<ListItemConfig>& w) {
  w.Constructor<>();
  w.Field<&ListItemConfig::itemTemplate>("itemTemplate");
  w.Field<&ListItemConfig::padding>("padding");
  w.Field<&ListItemConfig::initialCount>("initialCount");
  w.Field<&ListItemConfig::startOffset>("startOffset");
}

// Lists neither padding nor start offset, which fits the initializer of the grid pool, where both
// are passed as 0.
void Describe(Wrap<GridItemConfig>& w) {
  w.Constructor<>();
  w.Field<&GridItemConfig::itemTemplate>("itemTemplate");
  w.Field<&GridItemConfig::initialCount>("initialCount");
}

// Has padding but no start offset; the staggered pool likewise passes 0 for that offset.
void Describe(Wrap<StaggeredItemConfig>& w) {
  w.Constructor<>();
  w.Field<&StaggeredItemConfig::itemTemplate>("itemTemplate");
  w.Field<&StaggeredItemConfig::padding>("padding");
  w.Field<&StaggeredItemConfig::initialCount>("initialCount");
}

void Describe(Wrap<ItemPlace>& w) {
  w.Constructor<>();
  w.Field<&ItemPlace::groupIndex>("groupIndex");
  w.Field<&ItemPlace::indexInGroup>("indexInGroup");
}

void Describe(Wrap<GridSettings>& w) {
  w.Constructor<>();
  w.Field<&GridSettings::itemSize>("itemSize");
  w.Field<&GridSettings::padding>("padding");
  w.Field<&GridSettings::itemPadding>("itemPadding");
  w.Field<&GridSettings::fixedKind>("fixedKind");
  w.Field<&GridSettings::fixedCount>("fixedCount");
}

void Describe(Wrap<ListParameters>& w) {
  w.Constructor<>();
  // Each call makes a new object, so a script may change what it gets without affecting the next
  // caller. The values are those of the C++ default constructor. The grid and staggered parameters
  // work the same way.
  w.Static("Defaults", [] { return New<ListParameters>(); });
  w.Field<&ListParameters::recycleBefore>("recycleBefore");
  w.Field<&ListParameters::createBefore>("createBefore");
  w.Field<&ListParameters::recycleAfter>("recycleAfter");
  w.Field<&ListParameters::createAfter>("createAfter");
  w.Field<&ListParameters::smoothing>("smoothing");
  w.Field<&ListParameters::snapFinishDistance>("snapFinishDistance");
  w.Field<&ListParameters::snapSpeedThreshold>("snapSpeedThreshold");
  w.Field<&ListParameters::defaultItemSize>("defaultItemSize");
}

// Carries the smoothing and snapping values but none of the recycle and create distances that the
// list and staggered parameters have.
void Describe(Wrap<GridParameters>& w) {
  w.Constructor<>();
  w.Static("Defaults", [] { return New<GridParameters>(); });
  w.Field<&GridParameters::smoothing>("smoothing");
  w.Field<&GridParameters::snapFinishDistance>("snapFinishDistance");
  w.Field<&GridParameters::snapSpeedThreshold>("snapSpeedThreshold");
}

// The reverse of the grid parameters: distances and a default item size, but no smoothing or
// snapping values.
void Describe(Wrap<StaggeredParameters>& w) {
  w.Constructor<>();
  w.Static("Defaults", [] { return New<StaggeredParameters>(); });
  w.Field<&StaggeredParameters::recycleBefore>("recycleBefore");
  w.Field<&StaggeredParameters::createBefore>("createBefore");
  w.Field<&StaggeredParameters::recycleAfter>("recycleAfter");
  w.Field<&StaggeredParameters::createAfter>("createAfter");
  w.Field<&StaggeredParameters::defaultItemSize>("defaultItemSize");
}

void Describe(Wrap<StaggeredLayout>& w) {
  w.Constructor<>();
  w.Method<&StaggeredLayout::IsValid>("IsValid");
  w.Field<&StaggeredLayout::laneCount>("laneCount");
  w.Field<&StaggeredLayout::laneWidth>("laneWidth");
  w.Field<&StaggeredLayout::paddingBefore>("paddingBefore");
  w.Field<&StaggeredLayout::paddingAfter>("paddingAfter");
  w.Field<&StaggeredLayout::laneOffsets>("laneOffsets");
}

}  // namespace

void AddViewSettingRows(Rows& rows) {
  rows.Add<ListItemConfig>(Describe);
  rows.Add<GridItemConfig>(Describe);
  rows.Add<StaggeredItemConfig>(Describe);
  rows.Add<ItemPlace>(Describe);
  rows.Add<GridSettings>(Describe);
  rows.Add<ListParameters>(Describe);
  rows.Add<GridParameters>(Describe);
  rows.Add<StaggeredParameters>(Describe);
  rows.Add<StaggeredLayout>(Describe);

  // Only the three configuration types get list types here; the others are registered as single
  // objects.
  AddList<Ref<ListItemConfig>>(rows);
  AddList<Ref<GridItemConfig>>(rows);
  AddList<Ref<StaggeredItemConfig>>(rows);
}

}  // namespace kr
