/*
 * Turns the enabled flag and the object's active state into callbacks: setEnabled and Deactivate
 * both lead to SyncState, which compares what holds now with what awake_ and running_ say was last
 * announced.
 */
#include "platform/engine/scene/behaviour.h"

#include "base/members.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"

namespace kr {

void Behaviour::Reflect(MemberTable& members) {
  members.Field<&Behaviour::enabled_>("enabled");
}

void Behaviour::setEnabled(bool enabled) {
  RequireAlive();
  enabled_ = enabled;
  SyncState();
}

void Behaviour::SyncState() {
  const Ref<Behaviour> keepAlive = this;
  const auto isActive = [this] {
    return isAttached() && !isBeingDestroyed() && sceneObject().activeInHierarchy();
  };

  if (isActive() && !std::exchange(awake_, true)) Guarded([this] { Awake(); });
  if (running_ != (enabled_ && isActive())) {
    // Flipped before the callback, so a SyncState nested inside OnEnable or OnDisable does not
    // send it twice.
    running_ = !running_;
    OnRunningChanged();
    Guarded([this] { running_ ? OnEnable() : OnDisable(); });
  }
  if (!isActive()) OnObjectInactive();
}

void Behaviour::AnnounceDestruction() {
  if (std::exchange(awake_, false)) Guarded([this] { OnDestroy(); });
}

}  // namespace kr
