#pragma once

#include "base/type_decl.h"

// The enumerations of a particle system's settings.

namespace kr {

/// Where live particles are kept: moving the system's object carries local ones along, and custom
/// ones follow the main module's own transform.
enum class ParticleSimulationSpace { Local, World, Custom };

constexpr TypeDecl DeclareType(ParticleSimulationSpace) {
  return DeclareEnum("Engine.ParticleSimulationSpace", Module::Engine, 3);
}

/// Which scale of the object's hierarchy the system takes on.
enum class ParticleScalingMode { Hierarchy, Local, Shape };

constexpr TypeDecl DeclareType(ParticleScalingMode) {
  return DeclareEnum("Engine.ParticleScalingMode", Module::Engine, 3);
}

/// Where the object's velocity, which particles may inherit, is measured.
enum class ParticleEmitterVelocityMode { Transform, Rigidbody };

constexpr TypeDecl DeclareType(ParticleEmitterVelocityMode) {
  return DeclareEnum("Engine.ParticleEmitterVelocityMode", Module::Engine, 3);
}

/// What happens to the system's object once it has stopped and its last particle has died.
enum class ParticleStopAction { None, Disable, Destroy, Callback };

constexpr TypeDecl DeclareType(ParticleStopAction) {
  return DeclareEnum("Engine.ParticleStopAction", Module::Engine, 3);
}

/// Whether a full system makes room for new particles by taking the place of the oldest.
enum class ParticleRingBufferMode { Disabled, PauseUntilReplaced, LoopUntilReplaced };

constexpr TypeDecl DeclareType(ParticleRingBufferMode) {
  return DeclareEnum("Engine.ParticleRingBufferMode", Module::Engine, 3);
}

enum class ParticleCullingMode { Automatic, PauseAndCatchup, Pause, AlwaysSimulate };

constexpr TypeDecl DeclareType(ParticleCullingMode) {
  return DeclareEnum("Engine.ParticleCullingMode", Module::Engine, 3);
}

/// How a place along a shape's radius or arc is picked.
enum class ParticleSpreadMode { Random, Loop, PingPong, BurstSpread };

constexpr TypeDecl DeclareType(ParticleSpreadMode) {
  return DeclareEnum("Engine.ParticleSpreadMode", Module::Engine, 3);
}

enum class ParticleMeshShapeType { Vertex, Edge, Triangle };

constexpr TypeDecl DeclareType(ParticleMeshShapeType) {
  return DeclareEnum("Engine.ParticleMeshShapeType", Module::Engine, 3);
}

enum class ParticleTextureChannel { Red, Green, Blue, Alpha };

constexpr TypeDecl DeclareType(ParticleTextureChannel) {
  return DeclareEnum("Engine.ParticleTextureChannel", Module::Engine, 3);
}

enum class ParticleNoiseQuality { Low, Medium, High };

constexpr TypeDecl DeclareType(ParticleNoiseQuality) {
  return DeclareEnum("Engine.ParticleNoiseQuality", Module::Engine, 3);
}

enum class ParticleCollisionType { Planes, World };

constexpr TypeDecl DeclareType(ParticleCollisionType) {
  return DeclareEnum("Engine.ParticleCollisionType", Module::Engine, 3);
}

enum class ParticleCollisionMode { Collision3D, Collision2D };

constexpr TypeDecl DeclareType(ParticleCollisionMode) {
  return DeclareEnum("Engine.ParticleCollisionMode", Module::Engine, 3);
}

enum class ParticleCollisionQuality { High, Medium, Low };

constexpr TypeDecl DeclareType(ParticleCollisionQuality) {
  return DeclareEnum("Engine.ParticleCollisionQuality", Module::Engine, 3);
}

enum class ParticleTrailMode { PerParticle, Ribbon };

constexpr TypeDecl DeclareType(ParticleTrailMode) {
  return DeclareEnum("Engine.ParticleTrailMode", Module::Engine, 3);
}

enum class ParticleTrailTextureMode { Stretch, Tile, DistributePerSegment, RepeatPerSegment };

constexpr TypeDecl DeclareType(ParticleTrailTextureMode) {
  return DeclareEnum("Engine.ParticleTrailTextureMode", Module::Engine, 3);
}

enum class ParticleSheetMode { Grid, Sprites };

constexpr TypeDecl DeclareType(ParticleSheetMode) {
  return DeclareEnum("Engine.ParticleSheetMode", Module::Engine, 3);
}

enum class ParticleSheetTimeMode { Lifetime, Speed, FramesPerSecond };

constexpr TypeDecl DeclareType(ParticleSheetTimeMode) {
  return DeclareEnum("Engine.ParticleSheetTimeMode", Module::Engine, 3);
}

/// Whether a sheet's frames run through all of it or along one of its rows.
enum class ParticleSheetAnimation { WholeSheet, SingleRow };

constexpr TypeDecl DeclareType(ParticleSheetAnimation) {
  return DeclareEnum("Engine.ParticleSheetAnimation", Module::Engine, 3);
}

/// What happens to a particle inside, outside, entering or leaving a trigger's collider.
enum class ParticleTriggerAction { Ignore, Kill, Callback };

constexpr TypeDecl DeclareType(ParticleTriggerAction) {
  return DeclareEnum("Engine.ParticleTriggerAction", Module::Engine, 3);
}

/// When a sub-emitter emits.
enum class ParticleSubEmitterType { Birth, Collision, Death, Trigger, Manual };

constexpr TypeDecl DeclareType(ParticleSubEmitterType) {
  return DeclareEnum("Engine.ParticleSubEmitterType", Module::Engine, 7);
}

/// What particles start in and which way they set off. A value outside these starts them at one
/// point, going forward.
enum class ParticleShapeType { Sphere, Hemisphere, Cone, Box, Circle, Edge };

constexpr TypeDecl DeclareType(ParticleShapeType) {
  return DeclareEnum("Engine.ParticleShapeType", Module::Engine, 3);
}

}  // namespace kr
