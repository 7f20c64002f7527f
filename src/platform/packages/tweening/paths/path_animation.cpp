/*
 * Drives its object along the waypoints with one tween that is made on demand and reused. Restart
 * replays the tween while it is active and otherwise makes a new one. The tween holds copies of
 * the path and the duration, so changes to these fields show only once another tween is made.
 */
#include "platform/packages/tweening/paths/path_animation.h"

#include "base/members.h"
#include "platform/engine/scene/transform.h"
#include "platform/packages/tweening/tweens.h"

namespace kr::tweening {

void PathAnimation::Reflect(MemberTable& members) {
  members.Field<&PathAnimation::waypoints>("waypoints");
  members.Field<&PathAnimation::pathType>("pathType");
  members.Field<&PathAnimation::duration>("duration");
  members.Field<&PathAnimation::delay>("delay");
}

void PathAnimation::Restart() {
  if (tween_ && tween_->isActive()) {
    tween_->Restart();
  } else {
    MakeTween();
  }
}

void PathAnimation::Complete() {
  if (tween_ && tween_->isPlaying()) tween_->Complete();
}

void PathAnimation::DropReferences() {
  // The tween's callbacks hold a bare this, so it must not outlive the component's use. The field
  // is emptied before the kill.
  if (tween_) std::exchange(tween_, nullptr)->Kill();
  onPlay = nullptr;
  onComplete = nullptr;
  Super::DropReferences();
}

void PathAnimation::MakeTween() {
  tween_ = Tweens::Along([this] { return transform()->position(); },
                         [this](Vector3 position) { transform()->setPosition(position); },
                         New<Path>(pathType, waypoints), duration);
  tween_->target = this;
  tween_->delay = delay;
  // Without this the tween would be gone after its first run, and Restart would have to make
  // another from the object's new position.
  tween_->autoKill = false;
  // Reads the field when the tween plays, so handlers added later are heard as well.
  tween_->onPlay = [this] { onPlay.Raise(); };
  tween_->onComplete = [this] { onComplete.Raise(); };
}

}  // namespace kr::tweening
