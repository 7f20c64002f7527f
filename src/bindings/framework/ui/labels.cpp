#include "bindings/wrap/rows.h"
#include "framework/components/ui/loading_component.h"
#include "framework/components/ui/property_labels.h"
#include "framework/components/ui/switches.h"

namespace kr {

namespace {

void Describe(Wrap<TabComponent>& w) {
  w.Constructor<>();
  w.Method<&TabComponent::SetNewNum>("SetNewNum(count)", 3512898276);
  w.Field<&TabComponent::toggle>("toggle", 409793325);
  w.Field<&TabComponent::label>("label");
  w.Field<&TabComponent::icon>("icon");
  w.Field<&TabComponent::selectedColor>("selectedColor");
  w.Field<&TabComponent::unselectedColor>("unselectedColor");
  w.Field<&TabComponent::redLabel>("redLabel");
}

void Describe(Wrap<ToggleVisibilityAssistant>& w) {
  using T = ToggleVisibilityAssistant;
  w.Constructor<>();
  w.Method<&T::OnStateChange>("OnStateChange(toggle)", 3380892248);
  w.Field<&T::target>("target");
  w.Field<&T::invert>("invert");
}

void Describe(Wrap<CheckBox>& w) {
  w.Constructor<>();
  w.Property<&CheckBox::selected, &CheckBox::setSelected>("selected", 3213104187, 3739787923);
  w.Field<&CheckBox::fg>("fg");
}

void Describe(Wrap<OGUILayerComponent>& w) {
  w.Constructor<>();
  w.Property<&OGUILayerComponent::layer, &OGUILayerComponent::setLayer>("layer", 4288394756,
                                                                        822312233);
  w.Property<&OGUILayerComponent::interactive, &OGUILayerComponent::setInteractive>(
      "interactive", 2490128848, 285912495);
  w.Field<&OGUILayerComponent::rect>("rect", 3498457834);
}

void Describe(Wrap<PropertyLabel>& w) {
  w.Constructor<>();
  w.Method<&PropertyLabel::SetContent>("SetContent(propName, propVal)", 4251008481);
  w.Field<&PropertyLabel::nameLbl>("nameLbl");
  w.Field<&PropertyLabel::valueLbl>("valueLbl");
}

void Describe(Wrap<Property2ValLabel>& w) {
  w.Constructor<>();
  w.Method<&Property2ValLabel::SetContent>("SetContent(propName, propVal1, propVal2)", 4252062326);
  w.Field<&Property2ValLabel::nameLbl>("nameLbl");
  w.Field<&Property2ValLabel::valueLbl1>("valueLbl1");
  w.Field<&Property2ValLabel::valueLbl2>("valueLbl2");
}

void Describe(Wrap<PropertyProgressLabel>& w) {
  using T = PropertyProgressLabel;
  w.Constructor<>();
  w.Method<&T::SetContent>("SetContent(sprite, propVal)", 1078556314);
  w.Field<&T::icon>("icon");
  w.Field<&T::valueLbl>("valueLbl");
  w.Field<&T::progressBg>("progressBg");
}

void Describe(Wrap<IconPropertyLabel>& w) {
  w.Constructor<>();
  w.Method<&IconPropertyLabel::SetContent>("SetContent(icon, propName, propVal, originalValue)",
                                           1924661306);
  w.Field<&IconPropertyLabel::img>("img");
  w.Field<&IconPropertyLabel::nameLbl>("nameLbl");
  w.Field<&IconPropertyLabel::valueLbl>("valueLbl");
  w.Field<&IconPropertyLabel::originalValueLbl>("originalValueLbl");
  w.Field<&IconPropertyLabel::originalValueBg>("originalValueBg");
}

void Describe(Wrap<IconProperty2ValLabel>& w) {
  using T = IconProperty2ValLabel;
  using Line = const String&;
  w.Constructor<>();
  w.Method<Overload<const Ref<Sprite>&, Line, Line, Line>(&T::SetContent)>(
      "SetContent(icon, propName, propVal1, propVal2)", 1924661306);
  w.Method<Overload<Line, Line>(&T::SetContent)>("SetContent(propVal1, propVal2)", 4251008481);
  w.Method<&T::SetName>("SetName(propName)", 3208330282);
  w.Field<&T::img>("img");
  w.Field<&T::nameLbl>("nameLbl");
  w.Field<&T::valueLbl1>("valueLbl1");
  w.Field<&T::valueLbl2>("valueLbl2");
}

void Describe(Wrap<ProgressComponent>& w) {
  w.Constructor<>();
  w.Method<&ProgressComponent::SetVaule>("SetVaule(progress, label)", 2950848524);
  w.Method<&ProgressComponent::GetVaule>("GetVaule", 2889057009);
  w.Field<&ProgressComponent::progressBar>("progressBar");
  w.Field<&ProgressComponent::progressLabel>("progressLabel");
}

void Describe(Wrap<IconProgressComponent>& w) {
  using T = IconProgressComponent;
  w.Constructor<>();
  w.Method<&T::SetVaule>("SetVaule(icon, progress, label)", 1785023414);
  w.Field<&T::progressIcon>("progressIcon");
  w.Field<&T::progressBar>("progressBar");
  w.Field<&T::progressLabel>("progressLabel");
}

void Describe(Wrap<LoadingComponent>& w) {
  w.Constructor<>();
  w.Method<&LoadingComponent::SetActive>("SetActive(active)", 320413981);
  w.Method<&LoadingComponent::ResetProgress>("ResetProgress", 3876711069);
  w.Method<&LoadingComponent::GetCurrentProgress>("GetCurrentProgress", 3216105116);
  w.Method<&LoadingComponent::SetCurrentProgress>("SetCurrentProgress(value)", 3726044698);
  w.Method<&LoadingComponent::ClearProgress>("ClearProgress(value)", 3114715403);
  w.Method<&LoadingComponent::TweenProgressTo>("TweenProgressTo(value)", 3219019191);
  w.Field<&LoadingComponent::progressLabel>("progressLabel");
  w.Field<&LoadingComponent::progress>("progress");
  w.Field<&LoadingComponent::restartLabel>("restartLabel");
  w.Field<&LoadingComponent::bgTex>("bgTex");
  w.Field<&LoadingComponent::percentLabel>("percentLabel");
  w.Field<&LoadingComponent::versionLabel>("versionLabel");
  w.Field<&LoadingComponent::pguiWidth>("pguiWidth");
}

void Describe(Wrap<LabelSpriteComponent>& w) {
  using T = LabelSpriteComponent;
  w.Constructor<>();
  w.Property<&T::text, &T::setText>("text", 4050768687, 970110376);
  w.Property<&T::enableCollider, &T::setEnableCollider>("enableCollider", 400763291, 3348439725);
  w.Field<&T::bgSprite>("bgSprite");
  w.Field<&T::label>("label");
}

void Describe(Wrap<ScaledLabelSpriteComponent>& w) {
  using T = ScaledLabelSpriteComponent;
  w.Constructor<>();
  w.Field<&T::withoutTweenScale>("withoutTweenScale");
  w.Field<&T::clickAudioId>("clickAudioId");
  w.Field<&T::mute>("mute");
}

}  // namespace

void AddUILabelRows(Rows& rows) {
  rows.Add<TabComponent>(Describe);
  rows.Add<ToggleVisibilityAssistant>(Describe);
  rows.Add<CheckBox>(Describe);
  rows.Add<OGUILayerComponent>(Describe);
  rows.Add<PropertyLabel>(Describe);
  rows.Add<Property2ValLabel>(Describe);
  rows.Add<PropertyProgressLabel>(Describe);
  rows.Add<IconPropertyLabel>(Describe);
  rows.Add<IconProperty2ValLabel>(Describe);
  rows.Add<ProgressComponent>(Describe);
  rows.Add<IconProgressComponent>(Describe);
  rows.Add<LoadingComponent>(Describe);
  rows.Add<LabelSpriteComponent>(Describe);
  rows.Add<ScaledLabelSpriteComponent>(Describe);
}

}  // namespace kr
