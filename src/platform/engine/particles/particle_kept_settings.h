#pragma once

#include "base/list.h"
#include "platform/engine/particles/particle_force_field.h"
#include "platform/engine/particles/particle_modes.h"
#include "platform/engine/particles/particle_values.h"
#include "platform/engine/rendering/lighting/light.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/transform.h"

// The further modules of a particle system. External forces, noise, sub-emitters, trails and
// custom data act on its particles; collision, trigger and lights are kept for authors and
// scripts, and nothing is simulated from them. `Properties` names a module's plain values, as in
// the main modules.

namespace kr {

class ParticleSystem;

namespace particles {

struct ExternalForces {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.ExternalForces", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&ExternalForces::enabled>("enabled");
    table.template Field<&ExternalForces::multiplier>("multiplier");
    table.template Field<&ExternalForces::multiplierCurve>("multiplierCurve");
    table.template Field<&ExternalForces::influenceFilter>("influenceFilter");
    table.template Field<&ExternalForces::influenceMask>("influenceMask");
  }

  bool enabled = false;
  float multiplier = 1;
  MinMaxCurve multiplierCurve = 1.0f;
  /// Whether the fields that apply are those in the mask's layers, those in the list, or both.
  int influenceFilter = 0;
  int influenceMask = -1;
  ListRef<Ref<ParticleForceField>> influences;
};

struct Noise {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.Particles.Noise", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&Noise::enabled>("enabled");
    table.template Field<&Noise::separateAxes>("separateAxes");
    table.template Field<&Noise::strength>("strength");
    table.template Field<&Noise::strengthY>("strengthY");
    table.template Field<&Noise::strengthZ>("strengthZ");
    table.template Field<&Noise::frequency>("frequency");
    table.template Field<&Noise::damping>("damping");
    table.template Field<&Noise::octaveCount>("octaveCount");
    table.template Field<&Noise::octaveMultiplier>("octaveMultiplier");
    table.template Field<&Noise::octaveScale>("octaveScale");
    table.template Field<&Noise::quality>("quality");
    table.template Field<&Noise::scrollSpeed>("scrollSpeed");
    table.template Field<&Noise::remapEnabled>("remapEnabled");
    table.template Field<&Noise::remap>("remap");
    table.template Field<&Noise::remapY>("remapY");
    table.template Field<&Noise::remapZ>("remapZ");
    table.template Field<&Noise::positionAmount>("positionAmount");
    table.template Field<&Noise::rotationAmount>("rotationAmount");
    table.template Field<&Noise::sizeAmount>("sizeAmount");
  }

  template <class Table>
  static void Scales(Table& table) {
    table.template Field<&Noise::strength>("strengthX");
    table.template Field<&Noise::remap>("remapX");
    table.template Scale<&Noise::strength>("strengthMultiplier");
    table.template Scale<&Noise::strength>("strengthXMultiplier");
    table.template Scale<&Noise::strengthY>("strengthYMultiplier");
    table.template Scale<&Noise::strengthZ>("strengthZMultiplier");
    table.template Scale<&Noise::scrollSpeed>("scrollSpeedMultiplier");
    table.template Scale<&Noise::remap>("remapMultiplier");
    table.template Scale<&Noise::remap>("remapXMultiplier");
    table.template Scale<&Noise::remapY>("remapYMultiplier");
    table.template Scale<&Noise::remapZ>("remapZMultiplier");
  }

  bool enabled = false;
  bool separateAxes = false;
  MinMaxCurve strength = 1.0f;
  MinMaxCurve strengthY = 1.0f;
  MinMaxCurve strengthZ = 1.0f;
  float frequency = 0.5f;
  bool damping = true;
  int octaveCount = 1;
  float octaveMultiplier = 0.5f;
  float octaveScale = 2;
  ParticleNoiseQuality quality = ParticleNoiseQuality::High;
  MinMaxCurve scrollSpeed;
  bool remapEnabled = false;
  MinMaxCurve remap = 1.0f;
  MinMaxCurve remapY = 1.0f;
  MinMaxCurve remapZ = 1.0f;
  MinMaxCurve positionAmount = 1.0f;
  MinMaxCurve rotationAmount;
  MinMaxCurve sizeAmount;
};

struct Collision {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.Collision", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&Collision::enabled>("enabled");
    table.template Field<&Collision::type>("type");
    table.template Field<&Collision::mode>("mode");
    table.template Field<&Collision::bounce>("bounce");
    table.template Field<&Collision::dampen>("dampen");
    table.template Field<&Collision::lifetimeLoss>("lifetimeLoss");
    table.template Field<&Collision::minKillSpeed>("minKillSpeed");
    table.template Field<&Collision::maxKillSpeed>("maxKillSpeed");
    table.template Field<&Collision::collidesWith>("collidesWith");
    table.template Field<&Collision::enableDynamicColliders>("enableDynamicColliders");
    table.template Field<&Collision::maxCollisionShapes>("maxCollisionShapes");
    table.template Field<&Collision::quality>("quality");
    table.template Field<&Collision::voxelSize>("voxelSize");
    table.template Field<&Collision::radiusScale>("radiusScale");
    table.template Field<&Collision::sendCollisionMessages>("sendCollisionMessages");
    table.template Field<&Collision::colliderForce>("colliderForce");
    table.template Field<&Collision::multiplyColliderForceByCollisionAngle>(
        "multiplyColliderForceByCollisionAngle");
    table.template Field<&Collision::multiplyColliderForceByParticleSpeed>(
        "multiplyColliderForceByParticleSpeed");
    table.template Field<&Collision::multiplyColliderForceByParticleSize>(
        "multiplyColliderForceByParticleSize");
  }

  template <class Table>
  static void Scales(Table& table) {
    table.template Scale<&Collision::bounce>("bounceMultiplier");
    table.template Scale<&Collision::dampen>("dampenMultiplier");
    table.template Scale<&Collision::lifetimeLoss>("lifetimeLossMultiplier");
  }

  bool enabled = false;
  ParticleCollisionType type = ParticleCollisionType::Planes;
  ParticleCollisionMode mode = ParticleCollisionMode::Collision3D;
  MinMaxCurve bounce = 1.0f;
  MinMaxCurve dampen;
  MinMaxCurve lifetimeLoss;
  float minKillSpeed = 0;
  float maxKillSpeed = 10000;
  int collidesWith = -1;
  bool enableDynamicColliders = true;
  int maxCollisionShapes = 256;
  ParticleCollisionQuality quality = ParticleCollisionQuality::High;
  float voxelSize = 0.5f;
  float radiusScale = 1;
  bool sendCollisionMessages = false;
  float colliderForce = 0;
  bool multiplyColliderForceByCollisionAngle = true;
  bool multiplyColliderForceByParticleSpeed = false;
  bool multiplyColliderForceByParticleSize = false;
  ListRef<Ref<Transform>> planes;
};

struct Trigger {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.Particles.Trigger", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&Trigger::enabled>("enabled");
    table.template Field<&Trigger::inside>("inside");
    table.template Field<&Trigger::outside>("outside");
    table.template Field<&Trigger::enter>("enter");
    table.template Field<&Trigger::exit>("exit");
    table.template Field<&Trigger::radiusScale>("radiusScale");
  }

  bool enabled = false;
  ParticleTriggerAction inside = ParticleTriggerAction::Kill;
  ParticleTriggerAction outside = ParticleTriggerAction::Ignore;
  ParticleTriggerAction enter = ParticleTriggerAction::Ignore;
  ParticleTriggerAction exit = ParticleTriggerAction::Ignore;
  float radiusScale = 1;
  ListRef<Ref<Component>> colliders;
};

/// Systems that emit where a particle of this one is born, collides, dies or is told to. Each
/// entry has its system, its occasion, the values it inherits (bits: 1 the colour, 2 the size,
/// 4 the rotation, 8 the remaining lifetime) and its chance to emit; the lists are kept in step.
/// A system emits the bursts that it would fire at its start for each parent, or one particle.
struct SubEmitters {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.SubEmitters", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&SubEmitters::enabled>("enabled");
  }

  /// Makes every list as long as the list of systems.
  void Align();

  bool enabled = false;
  ListRef<Ref<ParticleSystem>> systems;
  ListRef<int> types;  ///< Of `ParticleSubEmitterType`.
  ListRef<int> inherited;
  ListRef<float> probabilities;
};

struct Lights {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.Particles.Lights", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&Lights::enabled>("enabled");
    table.template Field<&Lights::light>("light");
    table.template Field<&Lights::ratio>("ratio");
    table.template Field<&Lights::useRandomDistribution>("useRandomDistribution");
    table.template Field<&Lights::useParticleColor>("useParticleColor");
    table.template Field<&Lights::sizeAffectsRange>("sizeAffectsRange");
    table.template Field<&Lights::alphaAffectsIntensity>("alphaAffectsIntensity");
    table.template Field<&Lights::range>("range");
    table.template Field<&Lights::intensity>("intensity");
    table.template Field<&Lights::maxLights>("maxLights");
  }

  template <class Table>
  static void Scales(Table& table) {
    table.template Scale<&Lights::range>("rangeMultiplier");
    table.template Scale<&Lights::intensity>("intensityMultiplier");
  }

  bool enabled = false;
  Ref<Light> light;
  float ratio = 0;
  bool useRandomDistribution = true;
  bool useParticleColor = true;
  bool sizeAffectsRange = true;
  bool alphaAffectsIntensity = true;
  MinMaxCurve range = 1.0f;
  MinMaxCurve intensity = 1.0f;
  int maxLights = 20;
};

struct Trail {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.Particles.Trail", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&Trail::enabled>("enabled");
    table.template Field<&Trail::mode>("mode");
    table.template Field<&Trail::ratio>("ratio");
    table.template Field<&Trail::lifetime>("lifetime");
    table.template Field<&Trail::width>("width");
    table.template Field<&Trail::minVertexDistance>("minVertexDistance");
    table.template Field<&Trail::textureMode>("textureMode");
    table.template Field<&Trail::worldSpace>("worldSpace");
    table.template Field<&Trail::dieWithParticles>("dieWithParticles");
    table.template Field<&Trail::sizeAffectsWidth>("sizeAffectsWidth");
    table.template Field<&Trail::sizeAffectsLifetime>("sizeAffectsLifetime");
    table.template Field<&Trail::inheritParticleColor>("inheritParticleColor");
    table.template Field<&Trail::colorOverLifetime>("colorOverLifetime");
    table.template Field<&Trail::colorOverTrail>("colorOverTrail");
    table.template Field<&Trail::generateLightingData>("generateLightingData");
    table.template Field<&Trail::ribbonCount>("ribbonCount");
    table.template Field<&Trail::shadowBias>("shadowBias");
    table.template Field<&Trail::splitSubEmitterRibbons>("splitSubEmitterRibbons");
  }

  template <class Table>
  static void Scales(Table& table) {
    table.template Field<&Trail::width>("widthOverTrail");
    table.template Scale<&Trail::lifetime>("lifetimeMultiplier");
    table.template Scale<&Trail::width>("widthOverTrailMultiplier");
  }

  bool enabled = false;
  ParticleTrailMode mode = ParticleTrailMode::PerParticle;
  /// The share of particles, from 0 to 1, that leave a trail.
  float ratio = 1;
  /// How long each point lasts, as a share of its particle's lifetime.
  MinMaxCurve lifetime = 1.0f;
  /// Across the trail, from its particle, at 0, to its oldest point, at 1; times the particle's
  /// size unless told otherwise.
  MinMaxCurve width = 1.0f;
  float minVertexDistance = 0.2f;
  ParticleTrailTextureMode textureMode = ParticleTrailTextureMode::Stretch;
  bool worldSpace = false;
  bool dieWithParticles = true;
  bool sizeAffectsWidth = true;
  /// Whether the points' lifetime is times the particle's size.
  bool sizeAffectsLifetime = false;
  bool inheritParticleColor = true;
  /// Over the particle's life, for the whole trail.
  MinMaxGradient colorOverLifetime;
  /// Along the trail, as the width runs.
  MinMaxGradient colorOverTrail;
  bool generateLightingData = false;
  int ribbonCount = 1;
  float shadowBias = 0.5f;
  bool splitSubEmitterRibbons = false;
};

/// Up to two streams of values that each particle carries, over its lifetime: the numbers fill the
/// streams from the first, four to a stream, and the colours fill the streams after theirs.
struct CustomData {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.CustomData", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&CustomData::enabled>("enabled");
  }

  bool enabled = false;
  ListRef<MinMaxCurve> numbers;
  ListRef<MinMaxGradient> colors;
};

}  // namespace particles
}  // namespace kr
