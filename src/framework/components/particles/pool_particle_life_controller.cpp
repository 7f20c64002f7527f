/*
 * Returns a pooled particle effect to `GameObjectPool2` after a delay. StartToRecycle schedules
 * DelayRecycleComplete, which recycles the object and then raises the callback; Recycle does it at
 * once and silently. AutoSetRecycleTime works out a delay from the particle systems below and
 * keeps their list, which SetSpeed relies on. The caller passes the delay to StartToRecycle, which
 * does not read `delayToRecycle` itself.
 */
#include "framework/components/particles/pool_particle_life_controller.h"

#include <algorithm>
#include <cmath>

#include "base/members.h"
#include "framework/core/pool/game_object_pool2.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

// Must match the name registered in Reflect, by which the delayed call is made.
constexpr std::string_view kRecycleCall = "DelayRecycleComplete";

/// A system with its default timing is only there to group others.
bool IsUntouched(const particles::Main& main) {
  const auto isDefault = [](float seconds) { return std::abs(seconds - 5) < 0.01f; };
  // Both values must be within 0.01 of 5 seconds; a system with just one of them changed still
  // counts.
  return isDefault(main.duration) && isDefault(main.startLifetime.constantMax);
}

float ParticleTime(const particles::Main& main) {
  // With a delay of 1, a duration of 2 and a lifetime of 3 this is 4 seconds, or 8 if the system
  // loops.
  const float once =
      main.startDelay.constantMax + std::max(main.duration, main.startLifetime.constantMax);
  return main.loop ? 2 * once : once;
}

}  // namespace

void PoolParticleLifeController::Reflect(MemberTable& members) {
  members.Field<&PoolParticleLifeController::particle>("particle");
  members.Field<&PoolParticleLifeController::delayToRecycle>("delayToRecycle");
  members.Method<&PoolParticleLifeController::DelayRecycleComplete>("DelayRecycleComplete");
}

void PoolParticleLifeController::StartToRecycle(float delay, const Action<>& callback) {
  RequireAlive();
  // Leaves at most one call pending. Starting again restarts the delay and replaces the earlier
  // callback, which is then never raised.
  CancelCall(kRecycleCall);
  CallLater(kRecycleCall, delay);
  callback_ = callback;
}

void PoolParticleLifeController::Recycle() {
  callback_ = {};
  CancelCall(kRecycleCall);
  GameObjectPool2::instance()->Recycle(gameObject(), true);
}

void PoolParticleLifeController::AutoSetRecycleTime() {
  // A positive delay, authored or worked out earlier, is kept, and the systems are not gathered in
  // that case.
  if (delayToRecycle > 0) return;
  particleSystems_ = GetComponentsInChildren<ParticleSystem>();
  for (const Ref<ParticleSystem>& system : particleSystems_) {
    if (IsUntouched(system->main)) continue;
    delayToRecycle = std::max(delayToRecycle, ParticleTime(system->main));
  }
}

void PoolParticleLifeController::SetSpeed(float speed) {
  // Reaches only the systems that AutoSetRecycleTime has gathered.
  for (const Ref<ParticleSystem>& system : particleSystems_) system->main.simulationSpeed = speed;
}

void PoolParticleLifeController::MovePoolParent() {
  transform()->SetParent(GameObjectPool2::instance()->poolParent());
}

void PoolParticleLifeController::DropReferences() {
  callback_ = {};
  particleSystems_.clear();
  Super::DropReferences();
}

void PoolParticleLifeController::DelayRecycleComplete() {
  // Copied first because Recycle clears the field. Raising it last lets the callback find the
  // object already recycled, and a new StartToRecycle made from it is not cancelled.
  const Action<> callback = callback_;
  Recycle();
  callback.Raise();
}

}  // namespace kr
