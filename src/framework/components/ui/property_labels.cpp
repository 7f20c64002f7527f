/*
 * Fills the texts, images and bars of label components from the values of one call. Optional parts
 * are tested and skipped; the others go through Required, which stops the call at the first one
 * missing. The values live in the parts alone, so the getters read them back from there. Only
 * LabelSpriteComponent looks for parts itself.
 */
#include "framework/components/ui/property_labels.h"

#include "base/members.h"

namespace kr {
namespace {

/// A part that a setter does not test for: a destroyed one is as missing as an empty one.
template <class Part>
Part& Required(const Ref<Part>& part) {
  // The check comes first, so a destroyed part is reported here, before a setter touches it.
  part->RequireAlive();
  return *part;
}

}  // namespace

void PropertyLabel::Reflect(MemberTable& members) {
  members.Field<&PropertyLabel::nameLbl>("nameLbl");
  members.Field<&PropertyLabel::valueLbl>("valueLbl");
}

void PropertyLabel::SetContent(const String& propName, const String& propVal) {
  if (nameLbl) nameLbl->setText(propName);
  if (valueLbl) valueLbl->setText(propVal);
}

void Property2ValLabel::Reflect(MemberTable& members) {
  members.Field<&Property2ValLabel::nameLbl>("nameLbl");
  members.Field<&Property2ValLabel::valueLbl1>("valueLbl1");
  members.Field<&Property2ValLabel::valueLbl2>("valueLbl2");
}

// The parts are set in turn with no check beforehand: if valueLbl2 is missing, the name and the
// first value have already changed when the call throws.
void Property2ValLabel::SetContent(const String& propName, const String& propVal1,
                                   const String& propVal2) {
  Required(nameLbl).setText(propName);
  Required(valueLbl1).setText(propVal1);
  Required(valueLbl2).setText(propVal2);
}

void IconPropertyLabel::Reflect(MemberTable& members) {
  members.Field<&IconPropertyLabel::img>("img");
  members.Field<&IconPropertyLabel::nameLbl>("nameLbl");
  members.Field<&IconPropertyLabel::valueLbl>("valueLbl");
  members.Field<&IconPropertyLabel::originalValueLbl>("originalValueLbl");
  members.Field<&IconPropertyLabel::originalValueBg>("originalValueBg");
}

void IconPropertyLabel::SetContent(const Ref<Sprite>& icon, const String& propName,
                                   const String& propVal, const String& originalValue) {
  Required(img).setSprite(icon);
  Required(nameLbl).setText(propName);
  Required(valueLbl).setText(propVal);
  // A call without originalValue writes the default here too, so the text of an earlier call does
  // not stay behind. originalValueBg is left as it is.
  if (originalValueLbl) originalValueLbl->setText(originalValue);
}

void IconProperty2ValLabel::Reflect(MemberTable& members) {
  members.Field<&IconProperty2ValLabel::img>("img");
  members.Field<&IconProperty2ValLabel::nameLbl>("nameLbl");
  members.Field<&IconProperty2ValLabel::valueLbl1>("valueLbl1");
  members.Field<&IconProperty2ValLabel::valueLbl2>("valueLbl2");
}

void IconProperty2ValLabel::SetContent(const Ref<Sprite>& icon, const String& propName,
                                       const String& propVal1, const String& propVal2) {
  Required(img).setSprite(icon);
  // The shorter calls do the rest, so the name or the two values can also be changed alone, under
  // the same rule for missing parts.
  SetName(propName);
  SetContent(propVal1, propVal2);
}

void IconProperty2ValLabel::SetName(const String& propName) {
  Required(nameLbl).setText(propName);
}

void IconProperty2ValLabel::SetContent(const String& propVal1, const String& propVal2) {
  Required(valueLbl1).setText(propVal1);
  Required(valueLbl2).setText(propVal2);
}

void PropertyProgressLabel::Reflect(MemberTable& members) {
  members.Field<&PropertyProgressLabel::icon>("icon");
  members.Field<&PropertyProgressLabel::valueLbl>("valueLbl");
  members.Field<&PropertyProgressLabel::progressBg>("progressBg");
}

void PropertyProgressLabel::SetContent(const Ref<Sprite>& sprite, const String& propVal) {
  if (icon) icon->setSprite(sprite);
  if (valueLbl) valueLbl->setText(propVal);
}

void ProgressComponent::Reflect(MemberTable& members) {
  members.Field<&ProgressComponent::progressBar>("progressBar");
  members.Field<&ProgressComponent::progressLabel>("progressLabel");
}

void ProgressComponent::SetVaule(float progress, const String& label) {
  // The bar comes first, so a missing bar leaves the label as it was. The label is not derived
  // from progress; the caller keeps the two in step.
  Required(progressBar).setValue(progress);
  Required(progressLabel).setText(label);
}

float ProgressComponent::GetVaule() const {
  return Required(progressBar).value();
}

void IconProgressComponent::Reflect(MemberTable& members) {
  members.Field<&IconProgressComponent::progressIcon>("progressIcon");
  members.Field<&IconProgressComponent::progressBar>("progressBar");
  members.Field<&IconProgressComponent::progressLabel>("progressLabel");
}

void IconProgressComponent::SetVaule(const Ref<Sprite>& icon, float progress, const String& label) {
  Required(progressIcon).setSprite(icon);
  Required(progressBar).setValue(progress);
  Required(progressLabel).setText(label);
}

void LabelSpriteComponent::Reflect(MemberTable& members) {
  members.Field<&LabelSpriteComponent::bgSprite>("bgSprite");
  members.Field<&LabelSpriteComponent::label>("label");
  members.Method<&LabelSpriteComponent::SetValue>("SetValue");
}

String LabelSpriteComponent::text() const {
  return Required(label).text();
}

void LabelSpriteComponent::setText(const String& text) {
  Required(label).setText(text);
}

bool LabelSpriteComponent::enableCollider() {
  return collider() && collider()->enabled();
}

// Without a collider this does nothing, and enableCollider goes on returning false.
void LabelSpriteComponent::setEnableCollider(bool enable) {
  if (collider()) collider()->setEnabled(enable);
}

void LabelSpriteComponent::DropReferences() {
  Super::DropReferences();
  // The cached collider is not among the reflected fields and is let go here; a later collider()
  // call would search again.
  collider_ = nullptr;
}

// Fills only what is empty, so parts that were already assigned stay.
void LabelSpriteComponent::SetValue() {
  if (!bgSprite) bgSprite = GetComponentInChildren<Image>();
  if (!label) label = GetComponentInChildren<Text>();
}

Ref<Collider> LabelSpriteComponent::collider() {
  // Only a find is remembered: while there is none, each call searches again, so a collider added
  // later is picked up.
  if (!collider_) collider_ = GetComponent<Collider>();
  return collider_;
}

// `mute` is left out, which is what keeps it from being saved or copied.
void ScaledLabelSpriteComponent::Reflect(MemberTable& members) {
  members.Field<&ScaledLabelSpriteComponent::withoutTweenScale>("withoutTweenScale");
  members.Field<&ScaledLabelSpriteComponent::clickAudioId>("clickAudioId");
}

}  // namespace kr
