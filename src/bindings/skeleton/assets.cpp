#include "bindings/skeleton/nested_members.h"
#include "platform/engine/animation/animator_controller.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/packages/skeletal/assets/skeleton_data_asset.h"

namespace kr::skeletal {
namespace {

void Describe(Wrap<Atlas>& w) {
  w.Constructor<ListRef<Ref<AtlasPage>>, ListRef<Ref<AtlasRegion>>>("(pages, regions)");
  w.Method<&Atlas::FlipVertically>("FlipVertically", 3199104649);
  w.Method<&Atlas::FindRegion>("FindRegion(name)");
  w.Method<&Atlas::Dispose>("Dispose");
}

void Describe(Wrap<AtlasPage>& w) {
  w.Constructor<>();
  w.Method<&AtlasPage::Copy>("Copy");
  w.Field<&AtlasPage::name>("name");
  w.Field<&AtlasPage::format>("format");
  w.Field<&AtlasPage::minificationFilter>("minificationFilter", 4000939303);
  w.Field<&AtlasPage::magnificationFilter>("magnificationFilter", 4000939303);
  w.Field<&AtlasPage::horizontalWrap>("horizontalWrap", 1381257248);
  w.Field<&AtlasPage::verticalWrap>("verticalWrap", 1381257248);
  w.Field<&AtlasPage::rendererObject>("rendererObject");
  w.Field<&AtlasPage::width>("width");
  w.Field<&AtlasPage::height>("height");
}

void Describe(Wrap<AtlasRegion>& w) {
  w.Constructor<>();
  w.Method<&AtlasRegion::Copy>("Copy");
  w.Field<&AtlasRegion::page>("page");
  w.Field<&AtlasRegion::name>("name");
  w.Field<&AtlasRegion::x>("x");
  w.Field<&AtlasRegion::y>("y");
  w.Field<&AtlasRegion::width>("width");
  w.Field<&AtlasRegion::height>("height");
  w.Field("firstCornerU", kNested<&AtlasRegion::area, &PageArea::u>);
  w.Field("firstCornerV", kNested<&AtlasRegion::area, &PageArea::v>);
  w.Field("oppositeCornerU", kNested<&AtlasRegion::area, &PageArea::u2>);
  w.Field("oppositeCornerV", kNested<&AtlasRegion::area, &PageArea::v2>);
  w.Field<&AtlasRegion::offsetX>("offsetX");
  w.Field<&AtlasRegion::offsetY>("offsetY");
  w.Field<&AtlasRegion::originalWidth>("originalWidth");
  w.Field<&AtlasRegion::originalHeight>("originalHeight");
  w.Field<&AtlasRegion::index>("index");
  w.Field("rotated", kNested<&AtlasRegion::area, &PageArea::rotated>);
  w.Field<&AtlasRegion::splits>("splits");
  w.Field<&AtlasRegion::pads>("pads");
}

void Describe(Wrap<AtlasAsset>& w) {
  w.Method<&AtlasAsset::Clear>("Clear").Abstract();
  w.Method<&AtlasAsset::GetAtlas>("GetAtlas").Abstract();
  w.Property<&AtlasAsset::primaryMaterial>("PrimaryMaterial").Abstract();
  w.Property<&AtlasAsset::materialCount>("MaterialCount").Abstract();
  w.Property<&AtlasAsset::isLoaded>("IsLoaded", 3761695451).Abstract();
}

void Describe(Wrap<SkeletonDataAsset>& w) {
  using Asset = SkeletonDataAsset;
  using File = const Ref<TextAsset>&;
  w.Constructor<>();
  w.Static<Overload<File, const Ref<AtlasAsset>&, bool, float>(&Asset::Create)>(
      "Create(file, atlas, loadNow, scale)", 2324262649);
  w.Static<Overload<File, const Array<Ref<AtlasAsset>>&, bool, float>(&Asset::Create)>(
      "Create(file, atlases, loadNow, scale)", 902172612);
  w.Method<&Asset::Clear>("Clear");
  w.Method<&Asset::GetAnimationStateData>("GetAnimationStateData", 2701733506);
  w.Method<&Asset::GetSkeletonData>("GetSkeletonData(quiet)", 3445606149);
  w.Method<&Asset::FillAnimationStateData>("FillAnimationStateData", 3671052455);
  w.Property<&Asset::isLoaded>("IsLoaded", 3761695451);
  w.Field<&Asset::atlasAssets>("atlasAssets", 2610071415);
  w.Field<&Asset::scale>("scale");
  w.Field<&Asset::skeletonFile>("skeletonFile", 1107636768);
  w.Field<&Asset::modifiers>("modifiers", 594844610);
  w.Field<&Asset::mixFrom>("mixFrom", 1508424589);
  w.Field<&Asset::mixTo>("mixTo", 1508424589);
  w.Field<&Asset::mixDurations>("mixDurations");
  w.Field<&Asset::defaultMixDuration>("defaultMixDuration");
  w.Field<&Asset::animatorController>("animatorController", 1598210138);
}

void Describe(Wrap<SkeletonDataModifier>& w) {
  w.Method<&SkeletonDataModifier::Apply>("Apply(data)", 709502977).Abstract();
}

}  // namespace

void AddSkeletonAssetRows(Rows& rows) {
  rows.Add<Atlas>(Describe);
  rows.Add<AtlasPage>(Describe);
  rows.Add<AtlasRegion>(Describe);
  rows.Add<AtlasAsset>(Describe);
  rows.Add<SkeletonDataAsset>(Describe);
  rows.Add<SkeletonDataModifier>(Describe);
}

}  // namespace kr::skeletal
