/*
 * Adds press feedback and click limiting to a button. A press shows the pressed colour or sprite
 * and tweens the scale; a release plays that back, and enabling or disabling the button drops it
 * at once. Clicks take a separate path through the button's state and the debouncer to onClick.
 * Only one scale tween is kept at a time.
 */
#include "framework/components/ui/ogui_button_ex.h"

#include "base/members.h"
#include "platform/engine/ui/graphics/image.h"
#include "platform/packages/tweening/shortcuts/transform_shortcuts.h"

namespace kr {

namespace {

constexpr float kScaleSeconds = 0.1f;

}  // namespace

void OGUIButtonEx::Reflect(MemberTable& members) {
  members.Field<&OGUIButtonEx::clickInterval>("clickInterval");
  members.Field<&OGUIButtonEx::messageDisabled>("messageDisabled");
  members.Field<&OGUIButtonEx::mute>("mute");
  members.Field<&OGUIButtonEx::clickAudioName>("clickAudioName");
  members.Field<&OGUIButtonEx::scaleTweemTarget>("scaleTweemTarget");
  members.Field<&OGUIButtonEx::pressScale>("pressScale");
  members.Field<&OGUIButtonEx::normalScale>("normalScale");
  members.Field<&OGUIButtonEx::colorTweenTarget>("colorTweenTarget");
  members.Field<&OGUIButtonEx::pressColor>("pressColor");
  members.Field<&OGUIButtonEx::normalColor>("normalColor");
  members.Field<&OGUIButtonEx::animMode>("animMode");
  members.Field<&OGUIButtonEx::pressSprite>("pressSprite");
}

void OGUIButtonEx::Awake() {
  Super::Awake();
  // Targets that were not assigned fall back to the button's own graphic and transform.
  if (!colorTweenTarget) colorTweenTarget = GetComponent<Graphic>();
  if (!scaleTweemTarget) scaleTweemTarget = transform();
}

void OGUIButtonEx::OnEnable() {
  Super::OnEnable();
  ReturnToRest();
}

void OGUIButtonEx::OnDisable() {
  Super::OnDisable();
  // A button disabled while held would otherwise come back looking pressed.
  ReturnToRest();
}

void OGUIButtonEx::OnPointerDown(const Ref<PointerEventData>&) {
  // A second press before the release, such as from another finger, does not restart the feedback.
  if (std::exchange(press_, true)) return;
  ShowPressed(true);
  TweenScaleTo(pressScale);
}

void OGUIButtonEx::OnPointerUp(const Ref<PointerEventData>&) {
  press_ = false;
  // Jumps to the full pressed scale first, so that a tap shorter than the 0.1 second tween still
  // shows the whole movement back.
  if (scaleTweemTarget) scaleTweemTarget->setLocalScale(pressScale);
  TweenScaleTo(normalScale);
  ShowPressed(false);
}

void OGUIButtonEx::OnPointerClick(const Ref<PointerEventData>&) {
  if (!IsActive() || !IsInteractable() || messageDisabled || !onClick) return;
  // The debouncer is asked last, because accepting a click starts the interval; clicks refused
  // above do not use it up.
  if (debouncer_.Accept(clickInterval)) RaiseEvent(Ref(onClick));
}

void OGUIButtonEx::DropReferences() {
  StopScaleTween();
  Super::DropReferences();
}

// Colour works on any graphic, but a sprite swap needs an Image. Clearing the override brings back
// the image's own sprite.
void OGUIButtonEx::ShowPressed(bool pressed) {
  const Ref<Graphic> graphic = colorTweenTarget;
  if (!graphic) return;
  if (animMode == ButtonAnimMode::Color) {
    graphic->setColor(pressed ? pressColor : normalColor);
  } else if (const auto image = Cast<Image>(graphic);
             image && animMode == ButtonAnimMode::SpriteSwap) {
    image->setOverrideSprite(pressed ? pressSprite : nullptr);
  }
}

void OGUIButtonEx::TweenScaleTo(Vector3 scale) {
  // The old tween goes first, or two would write the same scale.
  StopScaleTween();
  if (!scaleTweemTarget) return;
  scaleTweener_ = tweening::TransformShortcuts::Scale(scaleTweemTarget, scale, kScaleSeconds);
  // The tween outlives its end, so StopScaleTween is what kills it.
  scaleTweener_->autoKill = false;
}

void OGUIButtonEx::StopScaleTween() {
  if (const Ref<tweening::Tween> tween = std::exchange(scaleTweener_, nullptr)) tween->Kill();
}

void OGUIButtonEx::ReturnToRest() {
  press_ = false;
  ShowPressed(false);
  // Stopped before the scale is set, as a running tween would overwrite it.
  StopScaleTween();
  if (scaleTweemTarget) scaleTweemTarget->setLocalScale(normalScale);
}

}  // namespace kr
