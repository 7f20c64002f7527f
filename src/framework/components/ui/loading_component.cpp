/*
 * Drives the loading screen's fill and percentage from one progress value. Direct changes and
 * tween steps both go through SetCurrentProgress, which updates the image and the label. At most
 * one tween is kept: it is aimed anew while it is active, and stopped when progress is cleared or
 * the references are dropped.
 */
#include "framework/components/ui/loading_component.h"

#include "base/arithmetic.h"
#include "base/composite_format.h"
#include "base/members.h"
#include "platform/engine/services/log.h"
#include "platform/packages/tweening/shortcuts/property_tweens.h"

namespace kr {

namespace {

constexpr float kPointsPerSecond = 15;

}  // namespace

void LoadingComponent::Reflect(MemberTable& members) {
  members.Field<&LoadingComponent::progressLabel>("progressLabel");
  members.Field<&LoadingComponent::progress>("progress");
  members.Field<&LoadingComponent::restartLabel>("restartLabel");
  members.Field<&LoadingComponent::bgTex>("bgTex");
  members.Field<&LoadingComponent::percentLabel>("percentLabel");
  members.Field<&LoadingComponent::versionLabel>("versionLabel");
}

void LoadingComponent::SetActive(bool active) {
  gameObject()->SetActive(active);
  if (restartLabel) restartLabel->gameObject()->SetActive(active);
  if (bgTex) bgTex->gameObject()->SetActive(active);
}

void LoadingComponent::SetCurrentProgress(float value) {
  const float before = std::exchange(currentProgress_, value);
  if (progress) {
    if (progress->kind() == Image::Kind::Filled) progress->setFillAmount(value);
  } else if (!std::exchange(toldOfNoFill_, true)) {
    // Each step of a tween comes here: say it once, and let the percentage go on.
    // One that a script made with `new` has no scene object to name.
    Log::Warning("The loading screen {} has no fill image; only its percentage moves",
                 isAttached() ? name().text() : "that belongs to no scene object");
  }
  // The text is rebuilt only when the tenth of a percent changes: from 0.5 to 0.5004 it stays, and
  // at 0.5012 it becomes "50.1%".
  if (percentLabel && ToInt(before * 1000) != ToInt(value * 1000))
    percentLabel->setText(FormatValue(BoxValue(value * 100), "00.0") + "%");
}

void LoadingComponent::ClearProgress(float value) {
  StopTween();
  SetCurrentProgress(value);
}

void LoadingComponent::ResetProgress() {
  // With the old value already 0, SetCurrentProgress sees no change and skips the label, so the
  // text is written below.
  currentProgress_ = 0;
  ClearProgress(0);
  if (percentLabel) percentLabel->setText("00.0%");
}

void LoadingComponent::TweenProgressTo(float value) {
  // From 0.5 to 0.65 is 15 points and takes one second. A lower target gives a negative time,
  // which is raised to 0.
  const float duration = std::max(0.0f, (value - currentProgress_) * 100 / kPointsPerSecond);
  // A tween that is changed takes a duration of 0 as "the same as before".
  if (duration == 0) StopTween();
  if (const auto tween = progressTween_; tween && tween->isActive()) {
    tween->ChangeValues(currentProgress_, value, duration);
    tween->Play();
    return;
  }
  progressTween_ = tweening::TweenProperty<&LoadingComponent::GetCurrentProgress,
                                           &LoadingComponent::SetCurrentProgress>(
      Ref<LoadingComponent>(this), value, duration);
  // A finished tween stays usable for the next target, so StopTween has to kill it.
  progressTween_->autoKill = false;
}

void LoadingComponent::DropReferences() {
  // The tween calls back into this component, so it ends before the references go.
  StopTween();
  Super::DropReferences();
}

void LoadingComponent::StopTween() {
  if (const auto tween = std::exchange(progressTween_, nullptr)) tween->Kill();
}

}  // namespace kr
