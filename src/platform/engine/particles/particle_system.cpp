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

using enum ParticleShapeType;

constexpr int kMostParticles = 1 << 16;
/// The most columns or rows of a texture sheet.
constexpr int kMostFrameSide = 1 << 12;
constexpr float kGravity = 9.81f;

float Draw(const MinMaxCurve& value, float time) {
  return value.Evaluate(time, Random::value());
}

/// Clamps to 0 to 1, and takes what is not a number for 0.
float Unit(float value) {
  return value > 0 ? std::min(value, 1.0f) : 0;
}

bool IsFinite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float SpeedShare(Vector2 range, float speed) {
  return Unit(Math::InverseLerp(range.x, range.y, speed));
}

/// The value of a module with three curves, one for each axis.
template <class Module>
Vector3 Along(const Module& module, float age, float between) {
  return {module.x.Evaluate(age, between), module.y.Evaluate(age, between),
          module.z.Evaluate(age, between)};
}

/// Where a new particle starts in the system's own space, and which way it goes.
struct Start {
  Vector3 position;
  Vector3 direction = Vector3::forward();
};

Vector3 Outwards(Vector3 point, Vector3 otherwise) {
  const float length = point.magnitude();
  return length > 0 ? point / length : otherwise;
}

Start StartInShape(const particles::Shape& shape) {
  Start start;
  switch (shape.shapeType) {
    case Sphere:
    case Hemisphere: {
      Vector3 inside = Random::insideUnitSphere();
      if (shape.shapeType == Hemisphere) inside.z = std::abs(inside.z);
      start = {inside * shape.radius, Outwards(inside, Vector3::forward())};
      break;
    }
    case Cone: {
      const Vector2 base = Random::insideUnitCircle();
      const float spread = std::tan(Math::Clamp(shape.angle, 0.0f, 89.0f) * Math::kDegToRad);
      start = {Vector3::From(base) * shape.radius,
               Vector3(base.x * spread, base.y * spread, 1).normalized()};
      break;
    }
    case Box:
      start.position = {Random::value() - 0.5f, Random::value() - 0.5f, Random::value() - 0.5f};
      break;
    case Circle: {
      const Vector3 inside = Vector3::From(Random::insideUnitCircle());
      start = {inside * shape.radius, Outwards(inside, Vector3::right())};
      break;
    }
    case Edge:
      start = {Vector3::right() * Random::Range(-shape.radius, shape.radius), Vector3::up()};
      break;
  }
  start.position = shape.position + Vector3::Scale(start.position, shape.scale);
  return start;
}

/// Takes the speed above the limit off as far as `dampen` says.
Vector3 Limited(Vector3 velocity, float limit, float dampen) {
  const float speed = velocity.magnitude();
  const float most = std::max(limit, 0.0f);
  if (!(speed > most)) return velocity;
  return velocity * Math::LerpUnclamped(1, most / speed, Unit(dampen));
}

/// The part of the texture that shows that frame of a sheet.
Rect FrameUvs(const particles::TextureSheetAnimation& sheet, float age, float between) {
  const int columns = std::clamp(sheet.columns, 1, kMostFrameSide);
  const int rows = std::clamp(sheet.rows, 1, kMostFrameSide);
  const int frames = columns * rows;
  const float share = Unit(sheet.frameOverTime.Evaluate(age, between));
  const int frame = std::min(static_cast<int>(share * static_cast<float>(frames)), frames - 1);
  const float width = 1.0f / static_cast<float>(columns);
  const float height = 1.0f / static_cast<float>(rows);
  return {static_cast<float>(frame % columns) * width,
          1 - static_cast<float>(frame / columns + 1) * height, width, height};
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
  for (const Ref<ParticleSystem>& system : Affected(withChildren)) {
    system->particles_.clear();
    system->between_.clear();
  }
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
      system->Clear(false);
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
  const Ref<Transform> frame = inWorld() ? transform() : nullptr;
  for (int left = std::min(count, room()); left > 0; --left) {
    Start start = shape.enabled ? StartInShape(shape) : Start();
    if (frame) {
      start.position = frame->TransformPoint(start.position);
      start.direction = frame->TransformDirection(start.direction);
    }
    const float lifetime = parameters.startLifetime.value_or(Draw(main.startLifetime, progress));
    Vector3 velocity = start.direction * Draw(main.startSpeed, progress);
    if (frame && inheritVelocity.enabled) {
      velocity += objectVelocity_ * Draw(inheritVelocity.share, progress);
    }
    Add({
        parameters.position.value_or(start.position),
        parameters.velocity.value_or(velocity),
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
  // Particles that are set back in their places keep where they lie between ranged values.
  const size_t kept = std::min(between_.size(), particles_.size());
  between_.resize(particles_.size());
  for (size_t i = kept; i < between_.size(); ++i) between_[i] = Random::value();
}

void ParticleSystem::GetLooks(std::vector<ParticleLook>& into) const {
  into.clear();
  into.reserve(particles_.size());
  const Matrix4x4 toWorld =
      isAttached() && !inWorld() ? transform()->localToWorldMatrix() : Matrix4x4::identity();
  for (size_t i = 0; i < particles_.size(); ++i) {
    const Particle& particle = particles_[i];
    const float between = between_[i];
    const float age = AgeOf(particle);
    Vector3 moving = particle.velocity;
    if (velocityOverLifetime.enabled) moving += Along(velocityOverLifetime, age, between);
    const float speed = moving.magnitude();

    ParticleLook look = {toWorld.MultiplyPoint3x4(particle.position), particle.startSize,
                         particle.rotation, particle.startColor.ToColor()};
    if (sizeOverLifetime.enabled) look.size *= sizeOverLifetime.size.Evaluate(age, between);
    if (sizeBySpeed.enabled) {
      look.size *= sizeBySpeed.size.Evaluate(SpeedShare(sizeBySpeed.speedRange, speed), between);
    }
    if (colorOverLifetime.enabled) look.color *= colorOverLifetime.color.Evaluate(age, between);
    if (colorBySpeed.enabled) {
      look.color *=
          colorBySpeed.color.Evaluate(SpeedShare(colorBySpeed.speedRange, speed), between);
    }
    if (textureSheetAnimation.enabled) {
      look.uvs = FrameUvs(textureSheetAnimation, age, between);
    }
    if (IsFinite(look.position) && std::isfinite(look.size) && std::isfinite(look.rotation)) {
      into.push_back(look);
    }
  }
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
  lastObjectPosition_.reset();
}

void ParticleSystem::Run(float seconds) {
  if (!(seconds > 0)) return;
  TrackObject(seconds);
  Age(seconds);
  Move(seconds);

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

void ParticleSystem::Age(float seconds) {
  size_t kept = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    particles_[i].remainingLifetime -= seconds;
    if (!(particles_[i].remainingLifetime > 0)) continue;
    particles_[kept] = particles_[i];
    between_[kept] = between_[i];
    ++kept;
  }
  particles_.resize(kept);
  between_.resize(kept);
}

void ParticleSystem::Move(float seconds) {
  if (particles_.empty()) return;
  const float progress = main.duration > 0 ? time() / main.duration : 0;
  // Local particles feel the world's pull at the world's strength, however the object is turned
  // or scaled.
  Vector3 down = Vector3::down() * kGravity;
  if (isAttached() && !inWorld()) down = transform()->InverseTransformVector(down);
  const auto& limit = limitVelocityOverLifetime;

  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle& particle = particles_[i];
    const float between = between_[i];
    const float age = AgeOf(particle);
    Vector3 velocity = particle.velocity;
    velocity += down * (main.gravityModifier.Evaluate(progress, between) * seconds);
    if (forceOverLifetime.enabled) velocity += Along(forceOverLifetime, age, between) * seconds;
    if (limit.enabled) {
      velocity = Limited(velocity, limit.limit.Evaluate(age, between), limit.dampen);
    }
    particle.velocity = velocity;

    if (velocityOverLifetime.enabled) velocity += Along(velocityOverLifetime, age, between);
    particle.position += velocity * seconds;
    particle.rotation += Spin(age, velocity.magnitude(), between) * seconds;
  }
}

float ParticleSystem::Spin(float age, float speed, float between) const {
  float spin = 0;
  if (rotationOverLifetime.enabled) {
    spin += rotationOverLifetime.degreesPerSecond.Evaluate(age, between);
  }
  if (rotationBySpeed.enabled) {
    const float share = SpeedShare(rotationBySpeed.speedRange, speed);
    spin += rotationBySpeed.degreesPerSecond.Evaluate(share, between);
  }
  return spin;
}

void ParticleSystem::Add(const Particle& particle) {
  particles_.push_back(particle);
  between_.push_back(Random::value());
}

void ParticleSystem::TrackObject(float seconds) {
  if (!isAttached()) return;
  const Vector3 here = transform()->position();
  objectVelocity_ = lastObjectPosition_ ? (here - *lastObjectPosition_) / seconds : Vector3();
  lastObjectPosition_ = here;
}

bool ParticleSystem::inWorld() const {
  return main.simulationSpace == ParticleSimulationSpace::World && isAttached();
}

float ParticleSystem::AgeOf(const Particle& particle) {
  return Unit(1 - particle.remainingLifetime / particle.startLifetime);
}

int ParticleSystem::room() const {
  return std::max(0, std::clamp(main.maxParticles, 0, kMostParticles) - particleCount());
}

}  // namespace kr
