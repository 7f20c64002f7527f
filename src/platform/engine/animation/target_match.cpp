#include "platform/engine/animation/target_match.h"

#include "platform/engine/math/math.h"

namespace kr {

void TargetMatch::Start(const Request& request) {
  request_ = request;
  begun_ = false;
}

void TargetMatch::Advance(Transform& root, int stateHash, float normalizedTime) {
  if (!request_) return;
  if (request_->stateHash != stateHash) {
    request_.reset();
    return;
  }
  if (normalizedTime < request_->start) return;
  const float span = request_->end - request_->start;
  const float progress = span > 0 ? Math::Clamp01((normalizedTime - request_->start) / span) : 1;
  MoveTo(root, progress);
  if (progress >= 1) request_.reset();
}

void TargetMatch::Interrupt(Transform& root, bool complete) {
  if (request_ && complete) MoveTo(root, 1);
  request_.reset();
}

// Where the match begins, the part's place relative to the object is taken as fixed, so the
// object is moved to bring the part to the target.
void TargetMatch::MoveTo(Transform& root, float progress) {
  if (!std::exchange(begun_, true)) {
    fromPosition_ = root.position();
    fromRotation_ = root.rotation();
    partOffset_ = request_->part ? request_->part->position() - fromPosition_ : Vector3();
  }
  const Vector3 goal = request_->position - partOffset_;
  const Vector3 step = Vector3::Scale(goal - fromPosition_, request_->weights.position) * progress;
  root.SetPositionAndRotation(
      fromPosition_ + step,
      Quaternion::Slerp(fromRotation_, request_->rotation, request_->weights.rotation * progress));
}

}  // namespace kr
