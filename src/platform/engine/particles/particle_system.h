#pragma once

#include <array>

#include "base/function_ref.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/particles/particle_kept_settings.h"
#include "platform/engine/particles/particle_settings.h"
#include "platform/engine/particles/particle_trail.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

/// How many streams of four numbers each particle carries for its custom data.
inline constexpr int kParticleCustomStreams = 2;

/// How a live particle is to be drawn now: where in the world, how large, turned by how many
/// degrees, in which colour and with which part of the texture.
struct ParticleLook {
  Vector3 position;
  float size = 0;  ///< Across.
  float rotation = 0;
  Color color;
  Rect uvs = {0, 0, 1, 1};
  float height = 0;  ///< Up, before the turn.
  float depth = 0;   ///< Which square particles do not show.
  /// The turns about x and y, in degrees, that come before `rotation`.
  Vector2 rotationXY;
  uint32_t meshKey = 0;  ///< The particle's own.
  /// Its custom data, stream by stream; zeros for a particle that is not the system's own.
  std::array<Vector4, kParticleCustomStreams> custom{};
};

enum class ParticleStopBehavior { StopEmittingAndClear, StopEmitting };

constexpr TypeDecl DeclareType(ParticleStopBehavior) {
  return DeclareEnum("Engine.ParticleStopBehavior", Module::Engine, 3);
}

/// Emits particles as its settings say, and moves, turns, sizes and colours them while they live.
/// Its renderer draws them. Playing, pausing, stopping and clearing reach the systems below it
/// too, unless told not to.
class ParticleSystem : public Extends<ParticleSystem, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.ParticleSystem", Module::Engine);
  static void Reflect(MemberTable& members);

  /// How far it has played, for saving and restoring.
  struct PlaybackState {
    static constexpr TypeDecl kType =
        DeclareBlittableStruct("Engine.ParticleSystem+PlaybackState", Module::Engine);

    float elapsed = 0;  ///< Since the start delay ended; negative before.
    float owedParticles = 0;
  };

  /// Trails that scripts save and restore: only kept, apart from those that the system draws.
  struct Trails {
    static constexpr TypeDecl kType =
        DeclareBoxedStruct("Engine.ParticleSystem+Trails", Module::Engine);

    Array<Vector3> points;
  };

  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  /// Ends the emission. The system goes on playing until its particles have died, unless they
  /// are cleared too.
  void Stop(bool withChildren = true) { Stop(withChildren, ParticleStopBehavior::StopEmitting); }
  void Stop(bool withChildren, ParticleStopBehavior behavior);
  void Clear(bool withChildren = true);
  /// Whether it has particles or will emit some.
  bool IsAlive(bool withChildren = true);
  /// Runs it on by that time at once, and leaves it paused.
  void Simulate(float seconds, bool withChildren = true, bool restart = true,
                bool fixedSteps = false);

  bool isPlaying() const { return phase_ == Phase::Playing; }
  bool isPaused() const { return phase_ == Phase::Paused; }
  bool isStopped() const { return phase_ == Phase::Stopped; }
  bool isEmitting() const { return isPlaying() && emitting_; }
  /// Within the current cycle.
  float time() const;
  /// Since the start delay ended, over all cycles.
  float totalTime() const { return std::max(0.0f, playbackState.elapsed); }
  /// Moves the playback to that time since the start delay ended.
  void setTime(float seconds);

  void Emit(int count) { Emit({}, count); }
  void Emit(const EmitParameters& parameters, int count);
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// Copies as many as fit, from `offset` on, and returns their number.
  int GetParticles(std::span<Particle> into, int offset = 0) const;
  /// Replaces the particles from `offset` on.
  void SetParticles(std::span<const Particle> particles, int offset = 0);
  /// Fills `into` with the looks of the particles that can be drawn, in the order of emission.
  void GetLooks(std::vector<ParticleLook>& into) const;
  /// How that particle would look in this system now.
  ParticleLook LookOf(const Particle& particle) const;
  /// Fills `into` with the trails that the particles draw behind them, each from its particle to
  /// its oldest point, and `ends` with the index just past each one's last point.
  void GetTrailLooks(std::vector<ParticleTrailVertex>& into, std::vector<int>& ends) const;

  /// The streams of four numbers that each particle carries, which start as zeros. Scripts set
  /// them, and the custom-data module while it is enabled.
  static constexpr int kCustomStreams = kParticleCustomStreams;
  /// Fills `into` with one stream's values, one for each particle, and returns their number.
  int GetCustomParticleData(List<Vector4>& into, int stream) const;
  /// Sets one stream's values of as many particles as there are values.
  void SetCustomParticleData(const List<Vector4>& from, int stream);
  /// Emits one particle of that sub-emitter's system where each particle of this one is, or
  /// each of those given. The others emit by themselves, where particles are born or die.
  void TriggerSubEmitter(int index);
  void TriggerSubEmitter(int index, std::span<const Particle> at);

  void Advance();
  void OnEnable() override;
  void OnDisable() override;

  particles::Main main;
  particles::Emission emission;
  particles::Shape shape;
  particles::VelocityOverLifetime velocityOverLifetime;
  particles::LimitVelocityOverLifetime limitVelocityOverLifetime;
  particles::InheritVelocity inheritVelocity;
  particles::ForceOverLifetime forceOverLifetime;
  particles::ColorOverLifetime colorOverLifetime;
  particles::ColorBySpeed colorBySpeed;
  particles::SizeOverLifetime sizeOverLifetime;
  particles::SizeBySpeed sizeBySpeed;
  particles::RotationOverLifetime rotationOverLifetime;
  particles::RotationBySpeed rotationBySpeed;
  particles::ExternalForces externalForces;
  particles::Noise noise;
  particles::Collision collision;
  particles::Trigger trigger;
  particles::SubEmitters subEmitters;
  particles::TextureSheetAnimation textureSheetAnimation;
  particles::Lights lights;
  particles::Trail trail;
  particles::CustomData customData;

  PlaybackState playbackState;
  Trails trails;
  /// Only kept: every system draws from the engine's one random sequence.
  uint32_t randomSeed = 0;
  bool useAutoRandomSeed = true;

 protected:
  void DropReferences() override;

 private:
  enum class Phase { Stopped, Playing, Paused };

  std::vector<Ref<ParticleSystem>> Affected(bool withChildren);
  void Restart();
  /// Plays a whole cycle at once, as if it had played before.
  void Prewarm();
  void RunInSteps(float seconds, bool fixedSteps = false);
  ParticleLook Look(const Particle& particle, const Matrix4x4& toWorld) const;
  void Run(float seconds);
  /// Does what the stop action says, once the system has played out.
  void Finish();
  /// `moved` is how far the object went meanwhile.
  void EmitDuring(float from, float to, float moved);
  void Move(float seconds);
  Vector3 Force(float age, float between) const;
  /// The force fields that the external forces take, if they are enabled.
  std::vector<Ref<ParticleForceField>> ForceFields() const;
  /// The velocity after the fields have acted on the particle, in the particles' space.
  Vector3 Fielded(const Particle& particle, Vector3 velocity,
                  std::span<const Ref<ParticleForceField>> fields, float age, float between,
                  float seconds) const;
  Vector3 Limit(Vector3 velocity, const Particle& particle, float age, float between,
                float seconds) const;
  /// The velocity that moves a particle while the velocity module applies.
  Vector3 Drifting(const Particle& particle, float age, float between, Vector3 origin) const;
  void Turn(Particle& particle, float speed, float between, float seconds) const;
  void Age(float seconds);
  /// Ages the particles of a ring buffer, which stay until they are replaced.
  void Hold(float seconds);
  void Add(const Particle& particle);
  /// Has the sub-emitters of that kind emit where each of those particles is.
  void EmitSubEmitters(ParticleSubEmitterType type, std::span<const Particle> parents);
  /// Has `target` emit where each of those particles is, with what they hand down, as many as
  /// `each` says for that parent.
  void EmitInto(ParticleSystem& target, std::span<const Particle> parents, int inherited,
                FunctionRef<int()> each) const;
  /// Sets the particles' custom data from the module's curves and colours.
  void FillCustomData();
  /// Lays the trails' new points where the particles have moved to.
  void LayTrails();
  bool HasTrail(const Particle& particle) const;
  /// How long, in seconds, the points of that particle's trail last: a share of its own life,
  /// times its size now if the size affects it.
  float TrailLifetime(const Particle& particle) const;
  /// Returns how far the object moved since the last step.
  float TrackObject(float seconds);
  /// The transform whose space holds the particles, or null for the world's.
  Ref<Transform> space() const;
  Vector3 IntoSpace(Vector3 world) const;
  /// A vector of the object's own space in the particles' one.
  Vector3 FromObject(Vector3 local) const;
  /// Where the object is in the particles' space: the centre of orbits.
  Vector3 OrbitOrigin() const;
  /// A particle's share of its life so far, from 0 to 1.
  static float AgeOf(const Particle& particle);
  /// Where a particle lies between the bounds of ranged values, from 0 to 1: its seed decides.
  static float BetweenOf(const Particle& particle);
  int capacity() const;
  int room() const;

  /// What a particle carries that scripts do not see in it.
  struct Extras {
    std::array<Vector4, kCustomStreams> custom{};
    ParticleTrail trail;
    /// How far the noise field has scrolled under it: as far as the system's had at its birth,
    /// then step by step at the speed of its age.
    float noiseScroll = 0;
  };
  /// What a particle that has no extras yet starts with.
  Extras NewExtras(const Particle& particle) const;

  std::vector<Particle> particles_;
  /// One for each particle.
  std::vector<Extras> extras_;
  Vector3 objectVelocity_;
  std::optional<Vector3> lastObjectPosition_;
  Phase phase_ = Phase::Stopped;
  bool emitting_ = false;
  /// Where a full ring buffer puts its next particle.
  size_t oldest_ = 0;
};

}  // namespace kr
