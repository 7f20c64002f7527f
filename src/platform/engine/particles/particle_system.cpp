#include "platform/engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "base/arithmetic.h"
#include "base/members.h"
#include "platform/engine/animation/animation_step.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/random.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

constexpr int kMostParticles = 1 << 16;

float Draw(const MinMaxCurve& value, float time) {
  return value.Evaluate(time, Random::value());
}

/// How often the burst has fired before that time of a cycle.
float FiredBefore(const Burst& burst, float time) {
  if (!(time > burst.time)) return 0;
  const float fired = std::ceil((time - burst.time) / std::max(burst.repeatInterval, 1e-4f));
  return burst.repeatCount > 0 ? std::min(fired, static_cast<float>(burst.repeatCount)) : fired;
}

}  // namespace

void ParticleSystem::Reflect(MemberTable& members) {
  members.Field<&ParticleSystem::main>("main");
  members.Field<&ParticleSystem::emission>("emission");
  members.Field<&ParticleSystem::shape>("shape");
  members.Field<&ParticleSystem::velocityOverLifetime>("velocityOverLifetime");
  members.Field<&ParticleSystem::limitVelocityOverLifetime>("limitVelocityOverLifetime");
  members.Field<&ParticleSystem::inheritVelocity>("inheritVelocity");
  members.Field<&ParticleSystem::forceOverLifetime>("forceOverLifetime");
  members.Field<&ParticleSystem::colorOverLifetime>("colorOverLifetime");
  members.Field<&ParticleSystem::colorBySpeed>("colorBySpeed");
  members.Field<&ParticleSystem::sizeOverLifetime>("sizeOverLifetime");
  members.Field<&ParticleSystem::sizeBySpeed>("sizeBySpeed");
  members.Field<&ParticleSystem::rotationOverLifetime>("rotationOverLifetime");
  members.Field<&ParticleSystem::rotationBySpeed>("rotationBySpeed");
  members.Field<&ParticleSystem::externalForces>("externalForces");
  members.Field<&ParticleSystem::noise>("noise");
  members.Field<&ParticleSystem::collision>("collision");
  members.Field<&ParticleSystem::trigger>("trigger");
  members.Field<&ParticleSystem::subEmitters>("subEmitters");
  members.Field<&ParticleSystem::textureSheetAnimation>("textureSheetAnimation");
  members.Field<&ParticleSystem::lights>("lights");
  members.Field<&ParticleSystem::trail>("trail");
  members.Field<&ParticleSystem::customData>("customData");
}

void ParticleSystem::Play(bool withChildren) {
  for (const Ref<ParticleSystem>& system : Affected(withChildren)) {
    if (!system->isPaused() && !system->isEmitting()) system->Restart();
    system->phase_ = Phase::Playing;
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (const Ref<ParticleSystem>& system : Affected(withChildren)) {
    if (system->isPlaying()) system->phase_ = Phase::Paused;
  }
}

void ParticleSystem::Stop(bool withChildren) {
  for (const Ref<ParticleSystem>& system : Affected(withChildren)) {
    system->emitting_ = false;
    system->phase_ = system->particles_.empty() ? Phase::Stopped : Phase::Playing;
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (const Ref<ParticleSystem>& system : Affected(withChildren)) system->particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) {
  const auto systems = Affected(withChildren);
  return std::any_of(systems.begin(), systems.end(), [](const Ref<ParticleSystem>& system) {
    return system->emitting_ || !system->particles_.empty();
  });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  constexpr int kSteps = 64;
  for (const Ref<ParticleSystem>& system : Affected(withChildren)) {
    if (restart) {
      system->particles_.clear();
      system->Restart();
    }
    for (int step = 0; step < kSteps; ++step) system->Run(seconds / kSteps);
    system->phase_ = Phase::Paused;
  }
}

float ParticleSystem::time() const {
  const float elapsed = std::max(0.0f, playbackState.elapsed);
  return main.loop ? Math::Repeat(elapsed, main.duration) : std::min(elapsed, main.duration);
}

void ParticleSystem::Emit(const EmitParameters& parameters, int count) {
  RequireAlive();
  const float progress = main.duration > 0 ? time() / main.duration : 0;
  for (int left = std::min(count, room()); left > 0; --left) {
    const Vector3 inBox = {Random::value() - 0.5f, Random::value() - 0.5f, Random::value() - 0.5f};
    const float lifetime = parameters.startLifetime.value_or(Draw(main.startLifetime, progress));
    particles_.push_back({
        parameters.position.value_or(
            shape.enabled ? shape.position + Vector3::Scale(inBox, shape.scale) : Vector3()),
        parameters.velocity.value_or(Vector3::forward() * Draw(main.startSpeed, progress)),
        parameters.rotation.value_or(Draw(main.startRotation, progress)),
        parameters.startSize.value_or(Draw(main.startSize, progress)),
        parameters.startColor.value_or(
            Color32::From(main.startColor.Evaluate(progress, Random::value()))),
        lifetime,
        lifetime,
    });
  }
  if (isStopped() && !particles_.empty()) phase_ = Phase::Playing;
}

int ParticleSystem::GetParticles(std::span<Particle> into, int offset) const {
  CheckRange(offset, 0, particles_.size());
  const size_t count = std::min(into.size(), particles_.size() - offset);
  std::copy_n(particles_.begin() + offset, count, into.begin());
  return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles, int offset) {
  CheckRange(offset, 0, particles_.size());
  particles_.resize(offset);
  const auto taken = particles.first(std::min<size_t>(particles.size(), room()));
  particles_.insert(particles_.end(), taken.begin(), taken.end());
}

void ParticleSystem::Advance() {
  if (isPlaying())
    Run(main.simulationSpeed *
        (main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()));
}

void ParticleSystem::OnEnable() {
  AnimationStep<ParticleSystem>::Add(this);
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  AnimationStep<ParticleSystem>::Remove(this);
  Clear(false);
  Stop(false);
}

void ParticleSystem::DropReferences() {
  subEmitters = {};
  trigger = {};
  Super::DropReferences();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Affected(bool withChildren) {
  RequireAlive();
  if (withChildren && isAttached()) return GetComponentsInChildren<ParticleSystem>();
  return {this};
}

void ParticleSystem::Restart() {
  playbackState = {-Draw(main.startDelay, 0)};
  emitting_ = true;
}

void ParticleSystem::Run(float seconds) {
  if (!(seconds > 0)) return;
  for (Particle& particle : particles_) particle.remainingLifetime -= seconds;
  std::erase_if(particles_,
                [](const Particle& particle) { return !(particle.remainingLifetime > 0); });

  const float from = std::max(0.0f, playbackState.elapsed);
  playbackState.elapsed += seconds;
  const float to =
      main.loop ? playbackState.elapsed : std::min(playbackState.elapsed, main.duration);
  if (emitting_ && emission.enabled && to > from) EmitDuring(from, to);

  if (!main.loop && playbackState.elapsed >= main.duration) emitting_ = false;
  if (!emitting_ && particles_.empty()) phase_ = Phase::Stopped;
}

void ParticleSystem::EmitDuring(float from, float to) {
  const float duration = std::max(main.duration, 0.01f);
  float& owed = playbackState.owedParticles;
  owed += (to - from) * std::max(0.0f, Draw(emission.rateOverTime, time() / duration));

  if (emission.bursts) {
    for (const Burst& burst : emission.bursts) {
      const auto firedUpTo = [&](float elapsed) {
        const float cycles = std::floor(elapsed / duration);
        return cycles * FiredBefore(burst, duration) +
               FiredBefore(burst, elapsed - cycles * duration);
      };
      const float fired = firedUpTo(to) - firedUpTo(from);
      if (fired > 0 && Random::value() <= burst.probability) {
        owed += fired * std::round(Draw(burst.count, burst.time / duration));
      }
    }
  }
  Emit(ToInt(owed));
  owed = std::isfinite(owed) ? owed - std::trunc(owed) : 0;
}

int ParticleSystem::room() const {
  return std::max(0, std::clamp(main.maxParticles, 0, kMostParticles) - particleCount());
}

}  // namespace kr
