/*
 * Counts particle systems and their live particles from a component on an object that GetMonitor
 * finds by name or makes. LateUpdate gathers frame time and lets DoCount renew the figures once
 * the interval is exceeded. Between counts the getters return the last result.
 */
#include "rendering/profiling/particle_monitor.h"

#include "platform/engine/particles/particle_system.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/time.h"

namespace kr {

namespace {

constexpr const char* kObjectName = "ParticleMonitor";

Ref<GameObject> FindObject(const Ref<Transform>& parent) {
  if (!parent) return GameObject::Find(kObjectName);
  const Ref<Transform> child = parent->Find(kObjectName);
  return child ? child->gameObject() : nullptr;
}

}  // namespace

// Repeated calls reuse the object they find but replace its settings. Only a newly made object is
// moved below the parent.
Ref<ParticleMonitor> ParticleMonitor::GetMonitor(const Ref<Transform>& parent,
                                                 const Ref<CDParticleMonitor>& config) {
  const Ref<GameObject> found = FindObject(parent);
  const Ref<GameObject> object = found ? found : GameObject::Create(kObjectName);
  const Ref<ParticleMonitor> monitor = object->GetOrAddComponent<ParticleMonitor>();
  if (!found && parent) object->transform()->SetParent(parent);
  monitor->config_ = config;
  return monitor;
}

void ParticleMonitor::Dispose() {
  if (IsAlive(this)) DestroyImmediate(gameObject());
}

void ParticleMonitor::LateUpdate() {
  const float interval = config_ ? config_->sampleInterval : CDParticleMonitor::kDefaultInterval;
  gatheredTime_ += Time::deltaTime();
  if (gatheredTime_ <= interval) return;
  // The surplus is carried over: at an interval of 0.5 and frames of 0.2, the third frame reaches
  // 0.6, counts and leaves 0.1.
  gatheredTime_ -= interval;
  DoCount();
}

void ParticleMonitor::DoCount() {
  // The peak is not reset here, so it spans all counts.
  particleCount_ = playing_ = notPlaying_ = 0;
  for (const Ref<EngineObject>& object : AllOfType(TypeOf<ParticleSystem>())) {
    const Ref<ParticleSystem> system = Cast<ParticleSystem>(object);
    // The attachment is tested first because the scene object is asked for only after it.
    if (system->isAttached() && system->sceneObject().activeInHierarchy() && system->isPlaying()) {
      ++playing_;
      particleCount_ += system->particleCount();
    } else {
      ++notPlaying_;
    }
  }
  peak_ = std::max(peak_, particleCount_);
}

}  // namespace kr
