#include "bindings/engine/ui/repeated_members.h"
#include "bindings/library/list_family.h"
#include "framework/components/ui/image_animation.h"
#include "framework/components/ui/ogui_button_ex.h"
#include "framework/components/ui/ogui_draw_line.h"
#include "framework/components/ui/sliced_filled_image.h"
#include "framework/components/ui/sprite_packs.h"

namespace kr {

namespace {

void Describe(Wrap<OGUIButtonEx>& w) {
  w.Constructor<>();
  w.Method<&OGUIButtonEx::OnPointerClick>("OnPointerClick(eventData)");
  w.Method<&OGUIButtonEx::OnPointerDown>("OnPointerDown(eventData)");
  w.Method<&OGUIButtonEx::OnPointerUp>("OnPointerUp(eventData)");
  w.Method<&OGUIButtonEx::OnPointerEnter>("OnPointerEnter(eventData)");
  w.Method<&OGUIButtonEx::OnSelect>("OnSelect(eventData)");
  w.Method<&OGUIButtonEx::OnPointerExit>("OnPointerExit(eventData)");
  w.Method<&OGUIButtonEx::OnDeselect>("OnDeselect(eventData)");
  w.Method<&OGUIButtonEx::OnMove>("OnMove(eventData)");
  w.Method<&OGUIButtonEx::OnSubmit>("OnSubmit(eventData)");
  w.Field<&OGUIButtonEx::clickInterval>("clickInterval");
  w.Field<&OGUIButtonEx::messageDisabled>("messageDisabled");
  w.Field<&OGUIButtonEx::mute>("mute");
  w.Field<&OGUIButtonEx::clickAudioName>("clickAudioName");
  w.Field<&OGUIButtonEx::scaleTweemTarget>("scaleTweemTarget");
  w.Field<&OGUIButtonEx::pressScale>("pressScale");
  w.Field<&OGUIButtonEx::normalScale>("normalScale");
  w.Field<&OGUIButtonEx::colorTweenTarget>("colorTweenTarget", 4177564814);
  w.Field<&OGUIButtonEx::pressColor>("pressColor");
  w.Field<&OGUIButtonEx::normalColor>("normalColor");
  w.Field<&OGUIButtonEx::animMode>("animMode", 1667793986);
  w.Field<&OGUIButtonEx::pressSprite>("pressSprite");
}

void Describe(Wrap<DrawLineData>& w) {
  w.Constructor<>();
  w.Method<&DrawLineData::UpdateFrom>("UpdateFrom(position, color)", 3326170511);
  w.Field<&DrawLineData::linePosData>("linePosData", 3852915355);
  w.Field<&DrawLineData::showColor>("showColor");
}

void Describe(Wrap<OGUIDrawLine>& w) {
  w.Constructor<>();
  w.Method<&OGUIDrawLine::ResetPointer>("ResetPointer", 2232130504);
  w.Method<&OGUIDrawLine::AddPointer>("AddPointer(data)", 2813586685);
  w.Method<&OGUIDrawLine::ReDraw>("ReDraw", 2653877429);
  RepeatMaskableGraphic(w);
  w.Field<&OGUIDrawLine::radio>("radio");
  w.Field<&OGUIDrawLine::headPointCount>("headPointCount");
  w.Field<&OGUIDrawLine::pointData>("pointData", 2570465304);
}

void Describe(Wrap<ImageAnimation>& w) {
  w.Constructor<>();
  w.Field<&ImageAnimation::sprites>("sprites");
  w.Field<&ImageAnimation::spritePerFrame>("spritePerFrame");
  w.Field<&ImageAnimation::loop>("loop");
  w.Field<&ImageAnimation::destroyOnEnd>("destroyOnEnd");
}

void Describe(Wrap<SlicedFilledImage>& w) {
  RepeatLayoutInput(w);
  w.Method<&SlicedFilledImage::IsRaycastLocationValid>(
      "IsRaycastLocationValid(screenPoint, eventCamera)");
  w.Method<&SlicedFilledImage::OnBeforeSerialize>("OnBeforeSerialize", 3889620324);
  w.Method<&SlicedFilledImage::OnAfterDeserialize>("OnAfterDeserialize", 3963327259);
  RepeatMaskableGraphic(w);
  w.Property<&SlicedFilledImage::sprite, &SlicedFilledImage::setSprite>("sprite", 1264801976,
                                                                        628812139);
  w.Property<&SlicedFilledImage::fillDirection, &SlicedFilledImage::setFillDirection>(
      "fillDirection", 3487304983, 3146555341);
  w.Property<&SlicedFilledImage::fillAmount, &SlicedFilledImage::setFillAmount>(
      "fillAmount", 2415841480, 4199271869);
  w.Property<&SlicedFilledImage::fillCenter, &SlicedFilledImage::setFillCenter>(
      "fillCenter", 1738876317, 270721320);
  w.Property<&SlicedFilledImage::pixelsPerUnitMultiplier,
             &SlicedFilledImage::setPixelsPerUnitMultiplier>("pixelsPerUnitMultiplier", 3271236130,
                                                             279306184);
  w.Property<&SlicedFilledImage::pixelsPerUnit>("pixelsPerUnit", 829349576);
  w.Property<&SlicedFilledImage::overrideSprite, &SlicedFilledImage::setOverrideSprite>(
      "overrideSprite", 2937300702, 3755627694);
  w.Property<&SlicedFilledImage::mainTexture>("mainTexture", 1539017311);
  w.Property<&SlicedFilledImage::hasBorder>("hasBorder", 2610835736);
  w.Property<&SlicedFilledImage::material, &SlicedFilledImage::setMaterial>("material", 1351859374,
                                                                            4241219770);
  w.AutoProperty<&SlicedFilledImage::alphaHitTestMinimumThreshold>("alphaHitTestMinimumThreshold",
                                                                   2996353347, 1373559605);
  w.Property("layoutPriority", [](SlicedFilledImage& self) { return self.layoutPriority(); });
  w.Property("minWidth", [](SlicedFilledImage& self) { return self.minWidth(); });
  w.Property("minHeight", [](SlicedFilledImage& self) { return self.minHeight(); });
  w.Property("flexibleWidth", [](SlicedFilledImage& self) { return self.flexibleWidth(); });
  w.Property("flexibleHeight", [](SlicedFilledImage& self) { return self.flexibleHeight(); });
  w.Property<&SlicedFilledImage::preferredWidth>("preferredWidth");
  w.Property<&SlicedFilledImage::preferredHeight>("preferredHeight");
}

void Describe(Wrap<OrrerySpritePack>& w) {
  w.Constructor<>();
  w.Method<&OrrerySpritePack::GetSprite>("GetSprite(spriteName)", 2081760993);
  w.Method<&OrrerySpritePack::GetSpriteMat>("GetSpriteMat(spriteName)", 3134345803);
  w.Field<&OrrerySpritePack::groups>("groups", 487525098);
}

void Describe(Wrap<OrrerySpritePack::OrrerySpriteGroup>& w) {
  using T = OrrerySpritePack::OrrerySpriteGroup;
  w.Constructor<>();
  w.Field<&T::mat>("mat");
  w.Field<&T::sprites>("sprites");
}

void Describe(Wrap<AdvancedOrrerySpritePack>& w) {
  using T = AdvancedOrrerySpritePack;
  w.Constructor<>();
  w.Method<&T::GetSprite>("GetSprite(path)", 1303786651);
  w.Method<&T::HasSprite>("HasSprite(path)", 61259040);
  w.Method<&T::GetSpriteMat>("GetSpriteMat(path)", 3134345803);
  w.Field<&T::groups>("groups", 1744324807);
}

void Describe(Wrap<AdvancedOrrerySpritePack::SingleSpriteInfo>& w) {
  using T = AdvancedOrrerySpritePack::SingleSpriteInfo;
  w.Constructor<>();
  w.Field<&T::path>("path");
  w.Field<&T::sprite>("sprite");
  w.Field<&T::pos>("pos");
  w.Field<&T::rotation>("rotation");
  w.Field<&T::scale>("scale");
  w.Field<&T::mat>("mat");
}

void Describe(Wrap<AdvancedOrrerySpritePack::OrrerySpriteGroup>& w) {
  using T = AdvancedOrrerySpritePack::OrrerySpriteGroup;
  w.Constructor<>();
  w.Field<&T::mat>("mat");
  w.Field<&T::sprites>("sprites", 3097829673);
}

}  // namespace

void AddUIGraphicRows(Rows& rows) {
  rows.Add<OGUIButtonEx>(Describe);
  rows.Add<DrawLineData>(Describe);
  AddList<Ref<DrawLineData>>(rows);
  rows.Add<OGUIDrawLine>(Describe);
  rows.Add<ImageAnimation>(Describe);
  rows.Add<SlicedFilledImage>(Describe);
  rows.Add<OrrerySpritePack>(Describe);
  rows.Add<OrrerySpritePack::OrrerySpriteGroup>(Describe);
  rows.Add<AdvancedOrrerySpritePack>(Describe);
  rows.Add<AdvancedOrrerySpritePack::SingleSpriteInfo>(Describe);
  rows.Add<AdvancedOrrerySpritePack::OrrerySpriteGroup>(Describe);
}

}  // namespace kr
