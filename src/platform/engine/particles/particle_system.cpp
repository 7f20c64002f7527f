/*
 * Runs a particle effect from birth to last death. Play or Simulate starts the clock, and Advance
 * hands a span of time to Run, which tracks the object, ages and moves the living, emits new
 * particles and then refreshes custom data and trails. Two vectors, particles_ and extras_, hold
 * the state side by side: the same index means the same particle, so whatever adds, drops or
 * reorders one must do so to the other. Positions and velocities are kept in the frame that
 * space() returns, where null stands for the world. The Look methods work out size, colour and
 * texture frame on demand from that state without changing it. Births and deaths can set off
 * sub-emitters, which come back into Emit on other systems or on the same one.
 */
#include "platform/engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "base/arithmetic.h"
#include "base/members.h"
#include "platform/engine/animation/animation_step.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/particles/particle_noise.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/random.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

using enum ParticleShapeType;
using enum ParticleRingBufferMode;

// The ceiling that capacity() puts on main.maxParticles, however high that is set.
constexpr int kMostParticles = 1 << 16;
/// The most columns or rows of a texture sheet.
constexpr int kMostFrameSide = 1 << 12;
constexpr float kGravity = 9.81f;

// Takes a fresh random number at each call, so it suits values that are settled once, at birth or
// for a step. What must stay steady through a particle's life is evaluated with BetweenOf instead.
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

// How far the speed lies into the range: for a range of 2 to 6, a speed of 3 gives 0.25, and
// speeds outside it stop at 0 or 1.
float SpeedShare(Vector2 range, float speed) {
  return Unit(Math::InverseLerp(range.x, range.y, speed));
}

/// The value of a module with three curves, one for each axis.
template <class Module>
Vector3 Along(const Module& module, float age, float between) {
  // The three axes share one `between`, so a random choice between two curves falls at the same
  // share on each axis.
  return {module.x.Evaluate(age, between), module.y.Evaluate(age, between),
          module.z.Evaluate(age, between)};
}

/// Where a new particle starts in the system's own space, and which way it goes.
struct Start {
  Vector3 position;
  // Stays forward for a box, and for a system whose shape is disabled.
  Vector3 direction = Vector3::forward();
};

// The unit vector from the origin to the point. A point at the very centre has no direction, and
// dividing by its length of 0 would spoil the result, so the caller says what to use there.
Vector3 Outwards(Vector3 point, Vector3 otherwise) {
  const float length = point.magnitude();
  return length > 0 ? point / length : otherwise;
}

/// How far out from the centre, as a share of the radius, a start lies that is spread evenly over
/// the outer `thickness` of a shape of that many dimensions.
float RadialShare(float thickness, int dimensions) {
  // Drawing evenly by area or volume and then taking the root stops starts from crowding at the
  // centre. With thickness 0.5 in two dimensions, inner is 0.25, and a draw of 0.5 gives 0.625,
  // whose square root is about 0.79 of the radius. Thickness 0 makes inner 1, which puts every
  // start on the rim.
  const float inner = std::pow(1 - Unit(thickness), static_cast<float>(dimensions));
  return std::pow(Math::Lerp(inner, 1, Random::value()), 1.0f / static_cast<float>(dimensions));
}

/// A point within the unit circle, in the shape's radius thickness and arc. The full shape keeps
/// the plain draw.
Vector2 InsideCircle(const particles::Shape& shape) {
  // An arc that is negative or not a number becomes 0, which leaves one single direction, along x.
  const float arc = shape.arc > 0 ? std::min(shape.arc, 360.0f) : 0;
  if (arc >= 360 && !(shape.radiusThickness < 1)) return Random::insideUnitCircle();
  const float turn = Random::value() * arc * Math::kDegToRad;
  return Vector2(std::cos(turn), std::sin(turn)) * RadialShare(shape.radiusThickness, 2);
}

Vector3 InsideSphere(const particles::Shape& shape) {
  // The negated test also sends a thickness that is not a number to the full sphere.
  if (!(shape.radiusThickness < 1)) return Random::insideUnitSphere();
  return Random::onUnitSphere() * RadialShare(shape.radiusThickness, 3);
}

// Builds the start in the shape's own frame, then scales, turns and shifts it, and last bends the
// direction and scatters the position. The order matters: the directions are bent after the turn,
// so they are in the same axes as fromCentre.
Start StartInShape(const particles::Shape& shape) {
  Start start;
  switch (shape.shapeType) {
    case Sphere:
    case Hemisphere: {
      Vector3 inside = InsideSphere(shape);
      // Folding the back half onto the front keeps the spread even without drawing again.
      if (shape.shapeType == Hemisphere) inside.z = std::abs(inside.z);
      start = {inside * shape.radius, Outwards(inside, Vector3::forward())};
      break;
    }
    case Cone: {
      const Vector2 base = InsideCircle(shape);
      // The slope grows with the distance from the axis: at 45 degrees a start on the rim leaves
      // at 45 degrees, while one at the centre goes straight ahead. The clamp stays clear of 90,
      // where the tangent has no bound. The slope comes from the unit circle, so a radius of 0
      // still gives a spreading cone.
      const float spread = std::tan(Math::Clamp(shape.angle, 0.0f, 89.0f) * Math::kDegToRad);
      start = {Vector3::From(base) * shape.radius,
               Vector3(base.x * spread, base.y * spread, 1).normalized()};
      break;
    }
    case Box:
      // A unit cube around the centre, whose size comes from shape.scale alone; the radius plays
      // no part.
      start.position = {Random::value() - 0.5f, Random::value() - 0.5f, Random::value() - 0.5f};
      break;
    case Circle: {
      const Vector3 inside = Vector3::From(InsideCircle(shape));
      start = {inside * shape.radius, Outwards(inside, Vector3::right())};
      break;
    }
    case Edge:
      // A line along x, twice the radius long, with all starts going up.
      start = {Vector3::right() * Random::Range(-shape.radius, shape.radius), Vector3::up()};
      break;
  }
  const Quaternion turn = Quaternion::Euler(shape.rotation);
  // Kept apart from shape.position, because the outward direction below is measured from the
  // shape's own centre. The direction is turned but not scaled, so a stretched shape does not bend
  // it.
  const Vector3 fromCentre = turn * Vector3::Scale(start.position, shape.scale);
  start.position = shape.position + fromCentre;
  start.direction = turn * start.direction;
  if (shape.sphericalDirectionAmount != 0) {
    start.direction = Vector3::Lerp(start.direction, Outwards(fromCentre, start.direction),
                                    Unit(shape.sphericalDirectionAmount))
                          .normalized();
  }
  // Testing for 0 first spares a random draw and leaves the direction exactly as it was.
  if (shape.randomDirectionAmount != 0) {
    start.direction =
        Vector3::Lerp(start.direction, Random::onUnitSphere(), Unit(shape.randomDirectionAmount))
            .normalized();
  }
  if (shape.randomPositionAmount > 0 && std::isfinite(shape.randomPositionAmount)) {
    start.position += Random::insideUnitSphere() * shape.randomPositionAmount;
  }
  return start;
}

/// Takes the speed above the limit off as far as `dampen` says.
Vector3 Limited(Vector3 velocity, float limit, float dampen) {
  // A speed of 10 with a limit of 4 and a dampen of 0.5 is multiplied by 0.7, halfway between 1
  // and 0.4, and comes out as 7. Passing the test below means that the speed is above 0, so the
  // division holds.
  const float speed = velocity.magnitude();
  const float most = std::max(limit, 0.0f);
  if (!(speed > most)) return velocity;
  return velocity * Math::LerpUnclamped(1, most / speed, Unit(dampen));
}

/// Takes each axis's speed above its limit off as far as `dampen` says.
Vector3 LimitedPerAxis(Vector3 velocity, Vector3 limits, float dampen) {
  for (int axis = 0; axis < 3; ++axis) {
    // Each axis is judged by its size and scaled, so its sign stays; the direction as a whole may
    // change, which Limited does not do.
    const float speed = std::abs(velocity[axis]);
    const float most = std::max(limits[axis], 0.0f);
    if (speed > most) velocity[axis] *= Math::LerpUnclamped(1, most / speed, Unit(dampen));
  }
  return velocity;
}

/// The most cycles that a sheet runs through in one life.
constexpr int kMostCycles = 1 << 12;

/// The share of a sheet's frames, from 0 to 1, that a particle has run through.
float SheetShare(const particles::TextureSheetAnimation& sheet, const Particle& particle,
                 float speed, float between, int frames) {
  using enum ParticleSheetTimeMode;
  if (sheet.timeMode == Speed) return SpeedShare(sheet.speedRange, speed);
  if (sheet.timeMode == FramesPerSecond) {
    const float seconds = particle.startLifetime - particle.remainingLifetime;
    // Frames shown so far, in runs through the sheet. After 2.5 seconds at 4 frames a second, a
    // sheet of 8 frames has run 1.25 times, so the share is 0.25 and frame 2 shows.
    const float shown = seconds * std::max(0.0f, sheet.fps) / static_cast<float>(frames);
    return std::isfinite(shown) ? shown - std::floor(shown) : 0;
  }
  const float age = Unit(1 - particle.remainingLifetime / particle.startLifetime);
  const float share = Unit(sheet.frameOverTime.Evaluate(age, between));
  // Further cycles and a later start frame run on past the last frame to the first.
  const float cycles = static_cast<float>(std::clamp(sheet.cycleCount, 1, kMostCycles));
  const float start = Unit(sheet.startFrame.Evaluate(0, between));
  // Without this return, a share of exactly 1 at the end of life would wrap to 0 below and flash
  // the first frame.
  if (cycles == 1 && start == 0) return share;
  // A share of 0.6 over 2 cycles from a start of 0.25 gives 1.45, which shows the sheet at 0.45.
  const float shown = share * cycles + start;
  return shown - std::floor(shown);
}

/// The part of the texture that shows a particle's frame of a sheet.
Rect FrameUvs(const particles::TextureSheetAnimation& sheet, const Particle& particle, float speed,
              float between) {
  // The bounds keep the divisions below away from 0, and the product of columns and rows within an
  // int.
  const int columns = std::clamp(sheet.columns, 1, kMostFrameSide);
  const int rows = std::clamp(sheet.rows, 1, kMostFrameSide);
  const bool oneRow = sheet.animation == ParticleSheetAnimation::SingleRow;
  const int frames = oneRow ? columns : columns * rows;
  const float share = SheetShare(sheet, particle, speed, between, frames);
  // A share of 1 would give the frame after the last one, hence the upper bound.
  int frame = std::min(static_cast<int>(share * static_cast<float>(frames)), frames - 1);
  if (oneRow) {
    // The random row comes from the particle's own steady share, so it does not change during its
    // life: 0.6 of 4 rows is row 2.
    const int row = sheet.useRandomRow ? std::min(static_cast<int>(between * rows), rows - 1)
                                       : std::clamp(sheet.rowIndex, 0, rows - 1);
    frame += row * columns;
  }
  const float width = 1.0f / static_cast<float>(columns);
  const float height = 1.0f / static_cast<float>(rows);
  // Frames count from the top row down, while v runs from the bottom up. On a sheet of 4 columns
  // and 2 rows, frame 5 is column 1 of row 1 and gives x 0.25, y 0, width 0.25 and height 0.5.
  return {static_cast<float>(frame % columns) * width,
          1 - static_cast<float>(frame / columns + 1) * height, width, height};
}

/// How often the burst has fired before that time of a cycle.
float FiredBefore(const Burst& burst, float time) {
  // A firing at exactly `time` does not count yet; it falls to the step that starts there. That
  // lets a burst at time 0 go off in the first step.
  if (!(time > burst.time)) return 0;
  // With a burst at 1 that repeats every 0.5, the answer at 2 is 2, for the firings at 1 and 1.5.
  // The lower bound keeps an interval of 0 from dividing by nothing, and a repeatCount of 0 or
  // less repeats without end.
  const float fired = std::ceil((time - burst.time) / std::max(burst.repeatInterval, 1e-4f));
  return burst.repeatCount > 0 ? std::min(fired, static_cast<float>(burst.repeatCount)) : fired;
}

}  // namespace

// Registers the settings of the modules by name. The state of a run, such as particles_ and
// playbackState, is not among them.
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

// A paused system goes on from where it was, and an emitting one is left to run. Otherwise the
// clock starts afresh, but particles that still live from the run before stay, for Restart does
// not clear them.
void ParticleSystem::Play(bool withChildren) {
  for (const Ref<ParticleSystem>& system : Affected(withChildren)) {
    if (!system->isPaused() && !system->isEmitting()) {
      system->Restart();
      if (system->main.prewarm && system->main.loop) system->Prewarm();
    }
    system->phase_ = Phase::Playing;
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (const Ref<ParticleSystem>& system : Affected(withChildren)) {
    // The check keeps a stopped system stopped, so that a later Play restarts it instead of
    // resuming it.
    if (system->isPlaying()) system->phase_ = Phase::Paused;
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  for (const Ref<ParticleSystem>& system : Affected(withChildren)) {
    system->emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) system->Clear(false);
    // While particles remain the system stays in Playing, so that Run carries them to their end
    // and then calls Finish. With none left it stops right here, without going through Finish.
    system->phase_ = system->particles_.empty() ? Phase::Stopped : Phase::Playing;
  }
}

void ParticleSystem::setTime(float seconds) {
  // Moves the clock alone and leaves the particles as they are. Negative, infinite and undefined
  // times become 0, which also ends a start delay that was still running.
  playbackState.elapsed = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
}

// Empties both vectors together and sets the ring's write position back to match. Emission and
// phase are untouched, so an emitting system fills up again.
void ParticleSystem::Clear(bool withChildren) {
  for (const Ref<ParticleSystem>& system : Affected(withChildren)) {
    system->particles_.clear();
    system->extras_.clear();
    system->oldest_ = 0;
  }
}

bool ParticleSystem::IsAlive(bool withChildren) {
  const auto systems = Affected(withChildren);
  return std::any_of(systems.begin(), systems.end(), [](const Ref<ParticleSystem>& system) {
    return system->emitting_ || !system->particles_.empty();
  });
}

// Leaves the systems paused, so that Advance does not add frame time to the moment that the caller
// asked for. With `restart`, the particles are cleared before the clock is set back; without it,
// the time is added to the present state.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedSteps) {
  for (const Ref<ParticleSystem>& system : Affected(withChildren)) {
    if (restart) {
      system->Clear(false);
      system->Restart();
    }
    system->RunInSteps(seconds, fixedSteps);
    system->phase_ = Phase::Paused;
  }
}

float ParticleSystem::time() const {
  const float elapsed = std::max(0.0f, playbackState.elapsed);
  // A start delay makes elapsed negative and reads as 0 here. With a duration of 5, an elapsed 7
  // reads as 2 when looping and as 5 when not.
  return main.loop ? Math::Repeat(elapsed, main.duration) : std::min(elapsed, main.duration);
}

// Makes up to `count` particles from the shape and the main settings, with whatever the caller
// gives in `parameters` taking precedence. A given position or velocity is taken as already in the
// particles' space. It works on a stopped system too.
void ParticleSystem::Emit(const EmitParameters& parameters, int count) {
  RequireAlive();
  const float progress = main.duration > 0 ? time() / main.duration : 0;
  const Ref<Transform> frame = space();
  // Starts are made in the object's own space, and carried into the particles' one.
  const bool carried = isAttached() && frame != transform();
  const bool ring = main.ringBufferMode != Disabled;
  std::vector<Particle> born;
  // A ring buffer may take a full capacity's worth even when it has no room, because Add replaces
  // the oldest. Without a ring the count stops at the free places, and Add relies on that.
  for (int left = std::min(count, ring ? capacity() : room()); left > 0; --left) {
    Start start = shape.enabled ? StartInShape(shape) : Start();
    if (carried) {
      start.position = transform()->TransformPoint(start.position);
      start.direction = transform()->TransformDirection(start.direction);
      if (frame) {
        start.position = frame->InverseTransformPoint(start.position);
        start.direction = frame->InverseTransformDirection(start.direction);
      }
    }
    // value_or gets its argument already worked out, so the random draw happens even if the caller
    // gives a lifetime. The same goes for the other values given this way below.
    const float lifetime = parameters.startLifetime.value_or(Draw(main.startLifetime, progress));
    Vector3 velocity = start.direction * Draw(main.startSpeed, progress);
    // Particles in the object's own space already move with it, so its velocity is added only to
    // carried ones. It comes from the latest TrackObject.
    if (carried && inheritVelocity.enabled &&
        inheritVelocity.mode == particles::ParticleInheritMode::Initial) {
      velocity += IntoSpace(objectVelocity_) * Draw(inheritVelocity.share, progress);
    }
    Vector3 position = start.position;
    if (parameters.position) {
      position =
          parameters.applyShapeToPosition ? position + *parameters.position : *parameters.position;
    }
    float rotation = Draw(main.startRotation, progress);
    if (main.flipRotation > 0 && Random::value() < main.flipRotation) rotation = -rotation;
    const float size = parameters.startSize.value_or(Draw(main.startSize, progress));
    // The lifetime goes in twice, as the start value and as what remains, so a newborn has an age
    // of 0.
    Particle particle = {
        position,
        parameters.velocity.value_or(velocity),
        parameters.rotation.value_or(rotation),
        size,
        parameters.startColor.value_or(
            Color32::From(main.startColor.Evaluate(progress, Random::value()))),
        lifetime,
        lifetime,
    };
    // Without separate axes the two other sizes follow `size`, including one that the caller gave.
    particle.startSizeYZ = parameters.startSizeYZ.value_or(
        main.startSize3D ? Vector2(Draw(main.startSizeY, progress), Draw(main.startSizeZ, progress))
                         : Vector2(size, size));
    if (main.startRotation3D) {
      particle.rotationXY = {Draw(main.startRotationX, progress),
                             Draw(main.startRotationY, progress)};
    }
    particle.rotationXY = parameters.rotationXY.value_or(particle.rotationXY);
    particle.angularVelocity = parameters.angularVelocity.value_or(0);
    particle.angularVelocityXY = parameters.angularVelocityXY.value_or(Vector2());
    particle.axisOfRotation = parameters.axisOfRotation.value_or(Vector3());
    // The factor is the largest float below 2 to the 32nd, so even a draw of 1 fits into the
    // unsigned seed.
    particle.randomSeed =
        parameters.randomSeed.value_or(static_cast<uint32_t>(Random::value() * 4294967040.0f));
    Add(particle);
    // Copies are kept because a sub-emitter may be this same system, and its emission would change
    // particles_ under a reference.
    if (subEmitters.enabled) born.push_back(particle);
  }
  // A direct Emit on a stopped system has to set it playing, or Advance would never move or age
  // what was just made.
  if (isStopped() && !particles_.empty()) phase_ = Phase::Playing;
  // Comes after the loop, when both vectors and the phase are settled, for it may lead straight
  // back into Emit.
  if (!born.empty()) EmitSubEmitters(ParticleSubEmitterType::Birth, born);
}

// Copies from `offset` as many as fit into `into`, and returns that number. An offset equal to the
// particle count is allowed and gives 0.
int ParticleSystem::GetParticles(std::span<Particle> into, int offset) const {
  CheckRange(offset, 0, particles_.size());
  const size_t count = std::min(into.size(), particles_.size() - offset);
  std::copy_n(particles_.begin() + offset, count, into.begin());
  return static_cast<int>(count);
}

// Replaces all particles from `offset` on, dropping what does not fit under the capacity. Extras
// are matched by seed and not by place.
void ParticleSystem::SetParticles(std::span<const Particle> particles, int offset) {
  CheckRange(offset, 0, particles_.size());
  // What the replaced particles carried goes to the new ones with the same seeds, so that a
  // script that drops or reorders particles leaves each its own trail and data.
  std::vector<std::pair<uint32_t, size_t>> bySeed;
  // Sorting pairs of seed and index keeps particles with equal seeds in their old order, so
  // duplicates are matched in that order.
  for (size_t i = offset; i < particles_.size(); ++i)
    bySeed.emplace_back(particles_[i].randomSeed, i);
  std::ranges::sort(bySeed);
  // Moved out before the resize below, which would destroy them.
  std::vector<Extras> replaced(std::make_move_iterator(extras_.begin() + offset),
                               std::make_move_iterator(extras_.end()));
  std::vector<char> handedOn(replaced.size());

  particles_.resize(offset);
  extras_.resize(offset);
  // Reckoned after the resize, so the places of the replaced particles count as free.
  const auto taken = particles.first(std::min<size_t>(particles.size(), room()));
  for (const Particle& particle : taken) {
    particles_.push_back(particle);
    // Starts out as for a fresh particle, which is what remains if no old one had this seed.
    Extras& extras = extras_.emplace_back(NewExtras(particle));
    // Index 0 sorts before any other, so this finds the first entry with the seed. If two old
    // particles and three new ones share a seed, the first two new ones take over the old extras
    // in turn and the third keeps its fresh ones.
    auto same = std::ranges::lower_bound(bySeed, std::pair{particle.randomSeed, size_t{0}});
    for (; same != bySeed.end() && same->first == particle.randomSeed; ++same) {
      // bySeed holds places in particles_, while `replaced` and `handedOn` begin at the offset.
      const size_t index = same->second - offset;
      if (std::exchange(handedOn[index], char{1})) continue;
      extras = std::move(replaced[index]);
      break;
    }
  }
}

int ParticleSystem::GetCustomParticleData(List<Vector4>& into, int stream) const {
  CheckIndex(stream, kCustomStreams);
  into.Clear();
  for (const Extras& extras : extras_) into.Add(extras.custom[stream]);
  return static_cast<int>(extras_.size());
}

// Values beyond the number of particles are ignored, and particles beyond the number of values
// keep theirs. With customData enabled, the next step writes its own curves over the streams that
// it fills.
void ParticleSystem::SetCustomParticleData(const List<Vector4>& from, int stream) {
  CheckIndex(stream, kCustomStreams);
  const size_t count = std::min(extras_.size(), static_cast<size_t>(from.count()));
  for (size_t i = 0; i < count; ++i) extras_[i].custom[stream] = from[static_cast<int64_t>(i)];
}

void ParticleSystem::TriggerSubEmitter(int index) {
  // Copied first, for a system may be its own sub-emitter.
  const std::vector<Particle> at = particles_;
  TriggerSubEmitter(index, at);
}

void ParticleSystem::TriggerSubEmitter(int index, std::span<const Particle> at) {
  RequireAlive();
  subEmitters.Align();
  const Ref<ParticleSystem> target = subEmitters.systems->Get(index);
  // The children inherit nothing but the place, and there is one for each parent; the entry's type
  // and probability are not consulted. An empty entry does nothing.
  if (target) EmitInto(*target, at, 0, [] { return 1; });
}

namespace {

/// What a sub-emitter's particles may take from their parent, as bits.
constexpr int kInheritsColor = 1;
constexpr int kInheritsSize = 2;
constexpr int kInheritsRotation = 4;
constexpr int kInheritsLifetime = 8;

/// How deep sub-emitters that set each other off may go within one emission.
constexpr int kMostSubEmitterDepth = 4;
// One count for all systems, because a chain of sub-emitters can pass through several of them.
int subEmitterDepth = 0;

/// One level deeper while it lives, however the emission ends.
struct DeeperSubEmission {
  DeeperSubEmission() { ++subEmitterDepth; }
  ~DeeperSubEmission() { --subEmitterDepth; }
  DeeperSubEmission(const DeeperSubEmission&) = delete;
  DeeperSubEmission& operator=(const DeeperSubEmission&) = delete;
};

/// How many particles a sub-emitter emits for each parent: the bursts that it would fire at its
/// start, or one if it has none.
int EmittedForEachParent(const ParticleSystem& target) {
  if (!target.emission.enabled || !target.emission.bursts || target.emission.bursts->empty()) {
    return 1;
  }
  float count = 0;
  for (const Burst& burst : target.emission.bursts) {
    // The count is drawn anew for each burst and each parent. Bursts of 3 and 2 give 5 particles
    // for one parent, and a negative count adds nothing.
    count += std::max(0.0f, std::round(burst.count.Evaluate(0, Random::value())));
  }
  return ToInt(count);
}

}  // namespace

// Picks the entries of the given type, draws for each parent whether it takes part, and hands the
// chosen ones to EmitInto. Since that ends in the target's Emit, which reports births in turn, a
// system that is its own birth sub-emitter would never return without the depth check.
void ParticleSystem::EmitSubEmitters(ParticleSubEmitterType type,
                                     std::span<const Particle> parents) {
  if (!subEmitters.enabled || subEmitterDepth >= kMostSubEmitterDepth) return;
  subEmitters.Align();
  // Copied first: an emission may change the lists, or destroy a system.
  const Array<Ref<ParticleSystem>> systems = subEmitters.systems->ToArray();
  const Array<int> types = subEmitters.types->ToArray();
  const Array<int> inherited = subEmitters.inherited->ToArray();
  const Array<float> chances = subEmitters.probabilities->ToArray();
  const DeeperSubEmission deeper;
  for (int i = 0; i < systems.length(); ++i) {
    const Ref<ParticleSystem>& target = systems[i];
    if (types[i] != static_cast<int>(type) || !target || target->isDestroyed()) continue;
    std::vector<Particle> chosen;
    for (const Particle& parent : parents) {
      // A chance of 1 or more passes without a draw, so it cannot fail on the random value.
      if (chances[i] >= 1 || Random::value() < chances[i]) chosen.push_back(parent);
    }
    EmitInto(*target, chosen, inherited[i], [&] { return EmittedForEachParent(*target); });
  }
}

// Carries the parents' places from this system's space through the world into the target's, then
// emits at each. `inherited` is a set of the kInherits bits.
void ParticleSystem::EmitInto(ParticleSystem& target, std::span<const Particle> parents,
                              int inherited, FunctionRef<int()> each) const {
  // Where the parents are is read before any emission, for a system may be its own sub-emitter.
  std::vector<EmitParameters> starts(parents.size());
  const Ref<Transform> from = space();
  const Ref<Transform> into = target.space();
  for (size_t i = 0; i < parents.size(); ++i) {
    const Particle& parent = parents[i];
    const Vector3 place = from ? from->TransformPoint(parent.position) : parent.position;
    EmitParameters& start = starts[i];
    start.position = into ? into->InverseTransformPoint(place) : place;
    if (inherited & kInheritsColor) start.startColor = parent.startColor;
    if (inherited & kInheritsSize) start.startSize = parent.startSize;
    if (inherited & kInheritsRotation) start.rotation = parent.rotation;
    if (inherited & kInheritsLifetime) start.startLifetime = parent.remainingLifetime;
  }
  // `each` is called once for each parent, so a random burst count can differ between them.
  for (const EmitParameters& start : starts) target.Emit(start, each());
}

void ParticleSystem::FillCustomData() {
  const particles::CustomData& data = customData;
  const int numbers = data.numbers ? data.numbers->count() : 0;
  const int colors = data.colors ? data.colors->count() : 0;
  // The numbers fill the streams from the first, four to a stream; the colours fill those after.
  const int numberStreams = std::min((numbers + 3) / 4, kCustomStreams);
  for (size_t i = 0; i < particles_.size(); ++i) {
    const float age = AgeOf(particles_[i]);
    const float between = BetweenOf(particles_[i]);
    auto& streams = extras_[i].custom;
    for (int n = 0; n < std::min(numbers, 4 * kCustomStreams); ++n) {
      streams[n / 4][n % 4] = data.numbers[n].Evaluate(age, between);
    }
    for (int c = 0; c < std::min(colors, kCustomStreams - numberStreams); ++c) {
      streams[numberStreams + c] = data.colors[c].Evaluate(age, between).ToVector4();
    }
  }
}

// Depends on the seed alone for a given ratio, so LayTrails and GetTrailLooks choose the same
// particles at each step without storing the choice.
bool ParticleSystem::HasTrail(const Particle& particle) const {
  // The seed, scrambled so that the choice does not follow the particle's ranged values.
  uint32_t mixed = particle.randomSeed;
  mixed = (mixed ^ (mixed >> 16)) * 0x7feb352du;
  mixed = (mixed ^ (mixed >> 15)) * 0x846ca68bu;
  mixed ^= mixed >> 16;
  // The upper 24 bits fit a float exactly and give a share from 0 to just below 1. A ratio of 0
  // therefore picks none, and a ratio of 1 picks all.
  return static_cast<float>(mixed >> 8) / static_cast<float>(1 << 24) < trail.ratio;
}

// The curve gives a share of the particle's whole life: 0.5 for a particle of 4 seconds keeps
// points for 2 seconds.
float ParticleSystem::TrailLifetime(const Particle& particle) const {
  const float lifetime =
      trail.lifetime.Evaluate(AgeOf(particle), BetweenOf(particle)) * particle.startLifetime;
  if (!trail.sizeAffectsLifetime) return lifetime;
  // The size does not depend on the matrix, so the identity will do.
  return lifetime * Look(particle, Matrix4x4::identity()).size;
}

void ParticleSystem::LayTrails() {
  // Points of a world space trail are stored in the world, others in the particles' space.
  // GetTrailLooks has to make the same distinction when it reads them.
  const Ref<Transform> frame = trail.worldSpace ? space() : nullptr;
  for (size_t i = 0; i < particles_.size(); ++i) {
    const Particle& particle = particles_[i];
    if (!HasTrail(particle)) continue;
    const Vector3 place = frame ? frame->TransformPoint(particle.position) : particle.position;
    // Points are stamped with the particle's age in seconds, not with the system's clock.
    extras_[i].trail.Follow(place, particle.startLifetime - particle.remainingLifetime,
                            trail.minVertexDistance, TrailLifetime(particle));
  }
}

// Writes all trails into one list of vertices. `ends` holds where each stops: trails of 3 and 4
// vertices give 3 and 7, and each begins where the one before ended.
void ParticleSystem::GetTrailLooks(std::vector<ParticleTrailVertex>& into,
                                   std::vector<int>& ends) const {
  into.clear();
  ends.clear();
  if (!trail.enabled) return;
  const Ref<Transform> frame = space();
  const Matrix4x4 toWorld = frame ? frame->localToWorldMatrix() : Matrix4x4::identity();
  for (size_t i = 0; i < particles_.size(); ++i) {
    const Particle& particle = particles_[i];
    const std::span<const ParticleTrail::Point> points = extras_[i].trail.points();
    if (points.empty() || !HasTrail(particle)) continue;
    const ParticleLook look = Look(particle, toWorld);
    const float between = BetweenOf(particle);
    const float age = particle.startLifetime - particle.remainingLifetime;
    const float lifetime = TrailLifetime(particle);
    Color tint = trail.colorOverLifetime.Evaluate(AgeOf(particle), between);
    if (trail.inheritParticleColor) tint *= look.color;
    const float width = trail.sizeAffectsWidth ? look.size : 1;
    const size_t first = into.size();
    // From the particle itself back along the points, the newest first.
    const auto add = [&](Vector3 position, float share) {
      // Skips places that are not finite and those equal to the vertex before. The comparison with
      // `first` keeps the new trail from being checked against the last vertex of the previous
      // one.
      if (!IsFinite(position) || (into.size() > first && position == into.back().position)) return;
      into.push_back({position, width * trail.width.Evaluate(share, between),
                      tint * trail.colorOverTrail.Evaluate(share, between)});
    };
    add(look.position, 0);
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
      // World space points need no matrix. Without a frame toWorld is the identity, so the other
      // branch then leaves the place unchanged.
      const Vector3 place =
          trail.worldSpace && frame ? point->position : toWorld.MultiplyPoint3x4(point->position);
      // The share runs by time and not by length: at age 3, a point laid at 2 in a trail that
      // lasts 4 seconds is at 0.25. With no lifetime the point counts as the far end.
      add(place, lifetime > 0 ? Unit((age - point->laidAt) / lifetime) : 1);
    }
    // One vertex makes no line, so it is taken back and no end is recorded.
    if (into.size() - first < 2) {
      into.resize(first);
      continue;
    }
    ends.push_back(static_cast<int>(into.size()));
  }
}

ParticleLook ParticleSystem::LookOf(const Particle& particle) const {
  RequireAlive();
  const Ref<Transform> frame = space();
  return Look(particle, frame ? frame->localToWorldMatrix() : Matrix4x4::identity());
}

void ParticleSystem::GetLooks(std::vector<ParticleLook>& into) const {
  into.clear();
  into.reserve(particles_.size());
  const Ref<Transform> frame = space();
  const Matrix4x4 toWorld = frame ? frame->localToWorldMatrix() : Matrix4x4::identity();
  for (size_t i = 0; i < particles_.size(); ++i) {
    ParticleLook look = Look(particles_[i], toWorld);
    // Looks with a broken position, size or rotation are left out, so an index in `into` need not
    // match the particle's index.
    if (IsFinite(look.position) && std::isfinite(look.size) && std::isfinite(look.height) &&
        std::isfinite(look.rotation)) {
      look.custom = extras_[i].custom;
      into.push_back(look);
    }
  }
}

// Starts from the values at birth and multiplies the modules on top. As nothing is written back to
// the particle, the curves do not build up from one step to the next.
ParticleLook ParticleSystem::Look(const Particle& particle, const Matrix4x4& toWorld) const {
  const float between = BetweenOf(particle);
  const float age = AgeOf(particle);
  // That of the last step, as rotation by speed took it.
  const float speed = particle.totalVelocity().magnitude();

  ParticleLook look = {toWorld.MultiplyPoint3x4(particle.position), particle.startSize,
                       particle.rotation, particle.startColor.ToColor()};
  // startSizeYZ holds the y size in its x and the z size in its y, hence height from x and depth
  // from y.
  look.height = main.startSize3D ? particle.startSizeYZ.x : particle.startSize;
  look.depth = main.startSize3D ? particle.startSizeYZ.y : particle.startSize;
  look.meshKey = particle.meshKey();
  look.rotationXY = particle.rotationXY;
  if (sizeOverLifetime.enabled) {
    const auto& sizing = sizeOverLifetime;
    look.size *= sizing.size.Evaluate(age, between);
    // Without separate axes the one curve scales all three sizes and keeps the proportions.
    look.height *= (sizing.separateAxes ? sizing.y : sizing.size).Evaluate(age, between);
    look.depth *= (sizing.separateAxes ? sizing.z : sizing.size).Evaluate(age, between);
  }
  if (sizeBySpeed.enabled) {
    const auto& sizing = sizeBySpeed;
    const float share = SpeedShare(sizing.speedRange, speed);
    look.size *= sizing.size.Evaluate(share, between);
    look.height *= (sizing.separateAxes ? sizing.y : sizing.size).Evaluate(share, between);
    look.depth *= (sizing.separateAxes ? sizing.z : sizing.size).Evaluate(share, between);
  }
  if (colorOverLifetime.enabled) look.color *= colorOverLifetime.color.Evaluate(age, between);
  if (colorBySpeed.enabled) {
    look.color *= colorBySpeed.color.Evaluate(SpeedShare(colorBySpeed.speedRange, speed), between);
  }
  if (textureSheetAnimation.enabled) {
    look.uvs = FrameUvs(textureSheetAnimation, particle, speed, between);
  }
  return look;
}

void ParticleSystem::Advance() {
  if (!isPlaying()) return;
  // A long frame moves the particles on by no more than the time's own cap.
  const float frame = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  // The cap applies before the simulation speed: with a cap of 0.03 seconds and a speed of 2, a
  // step can reach 0.06.
  Run(main.simulationSpeed * std::min(frame, Time::maximumParticleDeltaTime()));
}

void ParticleSystem::OnEnable() {
  AnimationStep<ParticleSystem>::Add(this);
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  AnimationStep<ParticleSystem>::Remove(this);
  // Cleared before stopping, so that Stop finds no particles and settles on Stopped instead of
  // Playing.
  Clear(false);
  Stop(false);
}

void ParticleSystem::DropReferences() {
  subEmitters = {};
  trigger = {};
  Super::DropReferences();
}

// Checks that the system is alive on behalf of its callers. The list is gathered before they loop
// over it, so changes to the hierarchy on the way do not disturb the loop.
std::vector<Ref<ParticleSystem>> ParticleSystem::Affected(bool withChildren) {
  RequireAlive();
  if (withChildren && isAttached()) return GetComponentsInChildren<ParticleSystem>();
  return {this};
}

void ParticleSystem::Restart() {
  // The clock starts below 0 by the delay, and Run emits nothing until it has passed 0.
  playbackState = {-Draw(main.startDelay, 0)};
  emitting_ = true;
  // Forgetting the last place keeps a move made between two runs from counting as distance
  // travelled, which would emit particles for it.
  lastObjectPosition_.reset();
}

void ParticleSystem::Prewarm() {
  // Skips the start delay, so that the whole duration goes into filling the effect.
  playbackState.elapsed = 0;
  RunInSteps(main.duration);
}

void ParticleSystem::RunInSteps(float seconds, bool fixedSteps) {
  // Fixed steps are as long as the physics' ones, up to a bound on their number.
  constexpr int kSteps = 64;
  constexpr float kMostFixedSteps = 4096;
  // Rounded up, so that no step is longer than the fixed one while the bound holds: 1.1 seconds at
  // 0.25 make 5 steps of 0.22. For longer spans the number stays at the bound and the steps grow
  // instead.
  const float fixed = std::ceil(seconds / std::max(Time::fixedDeltaTime(), 1e-4f));
  const int steps =
      fixedSteps && fixed > 0 ? static_cast<int>(std::min(fixed, kMostFixedSteps)) : kSteps;
  for (int step = 0; step < steps; ++step) Run(seconds / static_cast<float>(steps));
}

// The order counts. The object is tracked first, because Move and Emit use its velocity; the dead
// go before the rest are moved; the newborn come after the move, so they stay where they started
// for this step; custom data and trails come last and so cover the newborn too.
void ParticleSystem::Run(float seconds) {
  // Also turns away a time that is not a number, and guarantees TrackObject a divisor above 0.
  if (!(seconds > 0)) return;
  const float moved = TrackObject(seconds);
  Age(seconds);
  Move(seconds);

  // Leaves out the part of the step that lies in the start delay: from -0.1, a step of 0.3 emits
  // for 0 to 0.2.
  const float from = std::max(0.0f, playbackState.elapsed);
  playbackState.elapsed += seconds;
  const float to =
      main.loop ? playbackState.elapsed : std::min(playbackState.elapsed, main.duration);
  if (emitting_ && emission.enabled && to > from) EmitDuring(from, to, moved);
  if (customData.enabled) FillCustomData();
  if (trail.enabled) LayTrails();

  // Comes after the emission, so the last stretch up to the duration still emits.
  if (!main.loop && playbackState.elapsed >= main.duration) emitting_ = false;
  if (!emitting_ && particles_.empty() && !isStopped()) {
    // The phase is set before Finish, so scripts called from there find the system stopped, and
    // the check above does not pass again for the same end. Finish stays last because it may
    // disable or destroy the object.
    phase_ = Phase::Stopped;
    Finish();
  }
}

void ParticleSystem::Finish() {
  if (!isAttached()) return;
  switch (main.stopAction) {
    case ParticleStopAction::Disable:
      gameObject()->SetActive(false);
      break;
    case ParticleStopAction::Destroy:
      EngineObject::Destroy(gameObject());
      break;
    case ParticleStopAction::Callback:
      gameObject()->SendMessage("OnParticlesStopped");
      break;
    default:
      break;
  }
}

// Adds up what is owed from time, distance and bursts, emits the whole part and carries the
// fraction over. At 10 a second and steps of 0.025 seconds, 0.25 is owed each time, so one
// particle comes about every fourth step.
void ParticleSystem::EmitDuring(float from, float to, float moved) {
  const float duration = std::max(main.duration, 0.01f);
  const float progress = time() / duration;
  float& owed = playbackState.owedParticles;
  owed += (to - from) * std::max(0.0f, Draw(emission.rateOverTime, progress));
  owed += moved * std::max(0.0f, Draw(emission.rateOverDistance, progress));

  if (emission.bursts) {
    for (const Burst& burst : emission.bursts) {
      // Counts the firings since the start, those of full cycles plus those of the current one, so
      // that a step across the loop's end, or longer than a cycle, misses none. With a duration of
      // 5 and a single burst at 1, the count is 1 up to 5.9 and 2 up to 6.1, so that step fires
      // once.
      const auto firedUpTo = [&](float elapsed) {
        const float cycles = std::floor(elapsed / duration);
        return cycles * FiredBefore(burst, duration) +
               FiredBefore(burst, elapsed - cycles * duration);
      };
      const float fired = firedUpTo(to) - firedUpTo(from);
      // One draw decides for all of this burst's firings in the step.
      if (fired > 0 && Random::value() <= burst.probability) {
        owed += fired * std::round(Draw(burst.count, burst.time / duration));
      }
    }
  }
  Emit(ToInt(owed));
  // Just the fraction is kept, so particles that found no room are not made up for later. A sum
  // that is not finite is dropped, or it would spoil all later steps.
  owed = std::isfinite(owed) ? owed - std::trunc(owed) : 0;
}

// Closes the gaps in place and keeps the order, moving extras_ along with particles_.
void ParticleSystem::Age(float seconds) {
  if (main.ringBufferMode != Disabled) return Hold(seconds);
  std::vector<Particle> died;
  size_t kept = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    particles_[i].remainingLifetime -= seconds;
    // The negated test also removes a particle whose lifetime is not a number, which would
    // otherwise never die.
    if (!(particles_[i].remainingLifetime > 0)) {
      if (subEmitters.enabled) died.push_back(particles_[i]);
      continue;
    }
    if (kept != i) {
      particles_[kept] = particles_[i];
      extras_[kept] = std::move(extras_[i]);
    }
    ++kept;
  }
  particles_.resize(kept);
  extras_.resize(kept);
  // The survivors have moved to other places, so the old write position means nothing any more.
  oldest_ = 0;
  // Waits until both vectors agree again, because a death may emit into this very system.
  if (!died.empty()) EmitSubEmitters(ParticleSubEmitterType::Death, died);
}

// In ring mode age kills nothing: a particle stays at the end of its life until Add writes over
// it, and no deaths are reported to sub-emitters.
void ParticleSystem::Hold(float seconds) {
  const bool loop = main.ringBufferMode == LoopUntilReplaced;
  const float last = Unit(main.ringBufferLoopRange.y);
  const float first = std::min(Unit(main.ringBufferLoopRange.x), last);
  for (Particle& particle : particles_) {
    particle.remainingLifetime = std::max(particle.remainingLifetime - seconds, 0.0f);
    if (!loop || !(AgeOf(particle) >= last)) continue;
    // Back to the start of the loop, or held at its end if it has no length.
    const float age = last > first ? first : last;
    // With a loop from 0.2 to 0.8 and a life of 10 seconds, a particle that reaches 0.8 gets 8
    // seconds back, which is age 0.2.
    particle.remainingLifetime = particle.startLifetime * (1 - age);
  }
}

// Keeps two velocities apart. Gravity, forces, fields and the limit change particle.velocity,
// which lasts; drift, noise and the inherited velocity apply to this step's movement and go into
// animatedVelocity. Storing the latter in particle.velocity would add them again at each step.
void ParticleSystem::Move(float seconds) {
  if (particles_.empty()) return;
  const float progress = main.duration > 0 ? time() / main.duration : 0;
  const Ref<Transform> frame = space();
  // Local particles feel the world's pull at the world's strength, however the object is turned
  // or scaled.
  const Vector3 down = IntoSpace(Vector3::down() * kGravity);
  const Vector3 origin = OrbitOrigin();
  const auto& limit = limitVelocityOverLifetime;
  const bool following = inheritVelocity.enabled &&
                         inheritVelocity.mode == particles::ParticleInheritMode::Current &&
                         isAttached() && frame != transform();

  const std::vector<Ref<ParticleForceField>> fields = ForceFields();

  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle& particle = particles_[i];
    const float between = BetweenOf(particle);
    const float age = AgeOf(particle);
    Vector3 velocity = particle.velocity;
    velocity += down * (main.gravityModifier.Evaluate(progress, between) * seconds);
    if (forceOverLifetime.enabled) {
      // A randomized force picks anew at each step, while otherwise the particle keeps its own
      // steady share.
      const float pick = forceOverLifetime.randomized ? Random::value() : between;
      velocity += Force(age, pick) * seconds;
    }
    if (!fields.empty()) velocity = Fielded(particle, velocity, fields, age, between, seconds);
    // After the forces, so that it holds them back as well; drift and noise are added later and
    // are not limited.
    if (limit.enabled) velocity = Limit(velocity, particle, age, between, seconds);
    // Stored before Drifting, which reads the particle's velocity and not the local one.
    particle.velocity = velocity;

    if (velocityOverLifetime.enabled) velocity = Drifting(particle, age, between, origin);
    if (noise.enabled) {
      float& scroll = extras_[i].noiseScroll;
      // Summed step by step, because the scroll speed may change with age.
      scroll += noise.scrollSpeed.Evaluate(age, between) * seconds;
      velocity += particles::NoiseVelocity(noise, particle.position, age, between, scroll);
    }
    if (following) {
      velocity += IntoSpace(objectVelocity_) * inheritVelocity.share.Evaluate(age, between);
    }
    // Rotation, size and colour by speed all take the speed that moves the particle.
    Turn(particle, velocity.magnitude(), between, seconds);
    particle.animatedVelocity = velocity - particle.velocity;
    particle.position += velocity * seconds;
  }
}

namespace {

// What the external forces' filter means by its values; any other takes both.
constexpr int kInfluenceLayerMask = 0;
constexpr int kInfluenceList = 1;

}  // namespace

std::vector<Ref<ParticleForceField>> ParticleSystem::ForceFields() const {
  const particles::ExternalForces& forces = externalForces;
  if (!forces.enabled) return {};
  std::vector<Ref<ParticleForceField>> fields;
  const bool byLayer = forces.influenceFilter != kInfluenceList;
  const bool byList = forces.influenceFilter != kInfluenceLayerMask;
  for (const Ref<ParticleForceField>& field : EnabledList<ParticleForceField>::All()) {
    const auto mask = static_cast<uint32_t>(forces.influenceMask);
    // The mask holds one bit for each layer, so 5 takes in layers 0 and 2. Limiting the shift to
    // 31 keeps it defined for 32 bits.
    const bool inLayer = byLayer && (mask >> (field->sceneObject().layer() & 31) & 1);
    const bool listed = byList && forces.influences && forces.influences->Contains(field);
    if (inLayer || listed) fields.push_back(field);
  }
  return fields;
}

// Force fields work in the world, so place and velocity are carried there and the result is
// carried back. Each field acts on what the one before it left.
Vector3 ParticleSystem::Fielded(const Particle& particle, Vector3 velocity,
                                std::span<const Ref<ParticleForceField>> fields, float age,
                                float between, float seconds) const {
  const Ref<Transform> frame = space();
  const Vector3 place = frame ? frame->TransformPoint(particle.position) : particle.position;
  const Vector3 before = frame ? frame->TransformVector(velocity) : velocity;
  const float strength =
      externalForces.multiplier * externalForces.multiplierCurve.Evaluate(age, between);
  Vector3 after = before;
  for (const Ref<ParticleForceField>& field : fields) {
    // The strength stretches the time and not the force: a multiplier of 2 acts like a step twice
    // as long.
    after = field->Apply(place, after, particle.startSize, seconds * strength);
  }
  return IntoSpace(after);
}

Vector3 ParticleSystem::Force(float age, float between) const {
  const Vector3 force = Along(forceOverLifetime, age, between);
  // World forces are brought into the particles' space; others are read along the object's own
  // axes, wherever the particles live.
  return forceOverLifetime.space == ParticleSimulationSpace::World ? IntoSpace(force)
                                                                   : FromObject(force);
}

Vector3 ParticleSystem::Limit(Vector3 velocity, const Particle& particle, float age, float between,
                              float seconds) const {
  const auto& limit = limitVelocityOverLifetime;
  if (limit.separateAxes) {
    const Vector3 most = {limit.limitX.Evaluate(age, between), limit.limitY.Evaluate(age, between),
                          limit.limitZ.Evaluate(age, between)};
    velocity = LimitedPerAxis(velocity, most, limit.dampen);
  } else {
    velocity = Limited(velocity, limit.limit.Evaluate(age, between), limit.dampen);
  }
  // The share of speed lost in this step: a drag of 2 over 0.1 seconds leaves 80 percent. It is
  // capped at 1 below, so drag can stop a particle but not turn it round.
  float drag = limit.drag.Evaluate(age, between) * seconds;
  if (limit.multiplyDragByParticleSize) drag *= std::abs(particle.startSize);
  if (limit.multiplyDragByParticleVelocity) drag *= velocity.magnitude();
  return drag > 0 ? velocity * (1 - Unit(drag)) : velocity;
}

// The velocity for this step's movement: the particle's own, scaled, plus a steady drift, a turn
// around the centre and a push away from it. The speed modifier does not touch the three added
// parts.
Vector3 ParticleSystem::Drifting(const Particle& particle, float age, float between,
                                 Vector3 origin) const {
  const auto& drift = velocityOverLifetime;
  Vector3 along = Along(drift, age, between);
  along = drift.space == ParticleSimulationSpace::World ? IntoSpace(along) : FromObject(along);
  const Vector3 centre = origin + Vector3(drift.orbitalOffsetX.Evaluate(age, between),
                                          drift.orbitalOffsetY.Evaluate(age, between),
                                          drift.orbitalOffsetZ.Evaluate(age, between));
  const Vector3 fromCentre = particle.position - centre;
  const Vector3 turn =
      Vector3(drift.orbitalX.Evaluate(age, between), drift.orbitalY.Evaluate(age, between),
              drift.orbitalZ.Evaluate(age, between)) *
      Math::kDegToRad;
  return particle.velocity * drift.speedModifier.Evaluate(age, between) + along +
         Vector3::Cross(turn, fromCentre) +
         Outwards(fromCentre, Vector3()) * drift.radial.Evaluate(age, between);
}

// Adds the particle's own spin to what the two modules give for age and speed. Rotation about z
// always takes part, while x and y get the modules' share only with separate axes.
void ParticleSystem::Turn(Particle& particle, float speed, float between, float seconds) const {
  const float age = AgeOf(particle);
  float spin = particle.angularVelocity;
  Vector2 spinXY = particle.angularVelocityXY;
  const auto& overLife = rotationOverLifetime;
  if (overLife.enabled) {
    spin += overLife.degreesPerSecond.Evaluate(age, between);
    if (overLife.separateAxes) {
      spinXY += Vector2(overLife.x.Evaluate(age, between), overLife.y.Evaluate(age, between));
    }
  }
  const auto& bySpeed = rotationBySpeed;
  if (bySpeed.enabled) {
    const float share = SpeedShare(bySpeed.speedRange, speed);
    spin += bySpeed.degreesPerSecond.Evaluate(share, between);
    if (bySpeed.separateAxes) {
      spinXY += Vector2(bySpeed.x.Evaluate(share, between), bySpeed.y.Evaluate(share, between));
    }
  }
  particle.rotation += spin * seconds;
  particle.rotationXY += spinXY * seconds;
}

void ParticleSystem::Add(const Particle& particle) {
  // Until the vectors are full, new particles go at the end, which leaves the oldest in front,
  // where oldest_ begins.
  if (particleCount() < capacity()) {
    particles_.push_back(particle);
    extras_.push_back(NewExtras(particle));
    return;
  }
  // A full ring buffer puts the newest particle in the place of the oldest.
  if (particles_.empty()) return;
  // SetParticles can leave fewer particles than there were when the position was last moved on.
  if (oldest_ >= particles_.size()) oldest_ = 0;
  particles_[oldest_] = particle;
  extras_[oldest_] = NewExtras(particle);
  oldest_ = (oldest_ + 1) % particles_.size();
}

ParticleSystem::Extras ParticleSystem::NewExtras(const Particle& particle) const {
  // The system's field has scrolled all along at a newborn's speed, so that particles that meet
  // at one place and time read it alike; from its birth each goes on at the speed of its age.
  const float lived = particle.startLifetime - particle.remainingLifetime;
  // Newborns have lived 0 seconds, but those given to SetParticles may be older. With a scroll
  // speed of 2, a total time of 10 and 1 second lived, the scroll starts at 18.
  const float born = std::isfinite(lived) ? totalTime() - lived : totalTime();
  return {.noiseScroll = noise.scrollSpeed.Evaluate(0, BetweenOf(particle)) * born};
}

// Measures how far the object has moved since the last call, so it must run once in each step. The
// first call after Restart has nothing to compare with and gives 0. A distance that is not finite
// comes back as 0, to keep it out of the particles owed.
float ParticleSystem::TrackObject(float seconds) {
  if (!isAttached()) return 0;
  const Vector3 here = transform()->position();
  const Vector3 moved = lastObjectPosition_ ? here - *lastObjectPosition_ : Vector3();
  objectVelocity_ = moved / seconds;
  lastObjectPosition_ = here;
  const float distance = moved.magnitude();
  return std::isfinite(distance) ? distance : 0;
}

// The frame in which the particles are stored, or null for the world, which is also the answer for
// a system without an object. A custom space with no transform set falls back to the object's own.
Ref<Transform> ParticleSystem::space() const {
  using enum ParticleSimulationSpace;
  if (!isAttached() || main.simulationSpace == World) return nullptr;
  if (main.simulationSpace == Custom && main.customSimulationSpace) {
    return main.customSimulationSpace;
  }
  return transform();
}

Vector3 ParticleSystem::IntoSpace(Vector3 world) const {
  const Ref<Transform> frame = space();
  return frame ? frame->InverseTransformVector(world) : world;
}

Vector3 ParticleSystem::FromObject(Vector3 local) const {
  // The shortcut saves a trip out to the world and back when both spaces are the same.
  if (!isAttached() || space() == transform()) return local;
  return IntoSpace(transform()->TransformVector(local));
}

// The object's place in the particles' space, around which they orbit. In the object's own space
// that is simply the origin.
Vector3 ParticleSystem::OrbitOrigin() const {
  const Ref<Transform> frame = space();
  if (!isAttached() || frame == transform()) return {};
  const Vector3 here = transform()->position();
  return frame ? frame->InverseTransformPoint(here) : here;
}

float ParticleSystem::BetweenOf(const Particle& particle) {
  // The upper 24 bits of the seed, which a float holds exactly, as a share from 0 to just below 1:
  // a seed of 0x80000000 gives 0.5. It comes from the seed, so it stays the same for the
  // particle's whole life.
  return static_cast<float>(particle.randomSeed >> 8) / static_cast<float>(1 << 24);
}

float ParticleSystem::AgeOf(const Particle& particle) {
  // With 1 second left of 4 the age is 0.75. A lifetime of 0 with nothing left divides to
  // something that is not a number, which Unit turns into 0.
  return Unit(1 - particle.remainingLifetime / particle.startLifetime);
}

int ParticleSystem::capacity() const {
  return std::clamp(main.maxParticles, 0, kMostParticles);
}

int ParticleSystem::room() const {
  // Lowering maxParticles under the living count would give a negative number, so it stops at 0.
  return std::max(0, capacity() - particleCount());
}

}  // namespace kr
