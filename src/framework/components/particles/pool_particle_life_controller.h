#pragma once

#include <vector>

#include "base/delegate.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class ParticleSystem;

/// Returns a pooled effect to the object pool when its time is up.
class PoolParticleLifeController : public Extends<PoolParticleLifeController, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("PoolParticleLifeController", Module::Framework);
  static void Reflect(MemberTable& members);

  /// Both replace a pending recycle and its callback. The callback runs after the recycling.
  void StartToRecycle(float delay, const Action<>& callback);
  void StartToRecycle() { StartToRecycle(delayToRecycle, {}); }
  /// At once, and without the callback.
  void Recycle();
  /// Works out `delayToRecycle` from the particle systems, unless it is positive already.
  void AutoSetRecycleTime();
  /// Of the systems that `AutoSetRecycleTime` found.
  void SetSpeed(float speed);
  void MovePoolParent();

  /// For the scripts' own use.
  Ref<ParticleSystem> particle;
  float delayToRecycle = 0;

 protected:
  void DropReferences() override;

 private:
  void DelayRecycleComplete();

  Action<> callback_;
  std::vector<Ref<ParticleSystem>> particleSystems_;
};

}  // namespace kr
