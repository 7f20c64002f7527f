/*
 * Counts small moves after the object is enabled and turns its trail renderer on at the third.
 */
#include "rendering/scene/trail_renderer_restrict.h"

#include "platform/engine/scene/transform.h"

namespace kr {

namespace {

constexpr int kStepsBeforeShowing = 3;
constexpr float kLongestStepSquared = 10;

}  // namespace

void TrailRendererRestrict::OnEnable() {
  trail_ = GetComponent<TrailRenderer>();
  if (!trail_) return;
  trail_->Clear();
  trail_->setEnabled(false);
  lastPosition_ = transform()->position();
  stepsAwaited_ = kStepsBeforeShowing;
}

void TrailRendererRestrict::Update() {
  if (!trail_ || stepsAwaited_ == 0) return;
  const Vector3 position = transform()->position();
  // The last position moves on even when the step is rejected, so a jump costs one frame only.
  // Squared steps of 400, 1, 0, 4 and 9 show the trail on the fifth.
  const float stepSquared = (position - std::exchange(lastPosition_, position)).sqrMagnitude();
  if (stepSquared == 0 || stepSquared > kLongestStepSquared) return;
  if (--stepsAwaited_ == 0) trail_->setEnabled(true);
}

void TrailRendererRestrict::OnDisable() {
  if (trail_) trail_->Clear();
}

}  // namespace kr
