#pragma once

#include "base/list.h"
#include "platform/engine/particles/particle_modes.h"
#include "platform/engine/particles/particle_values.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/rendering/components/skinned_mesh_renderer.h"
#include "platform/engine/rendering/components/sprite_renderer.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/scene/transform.h"

// The settings of a particle system that its step simulates, module by module. `Properties` names
// a module's plain values, once for both authored content and the bindings.

namespace kr::particles {

// `Properties` lists what is stored; `Scales` lists the multipliers that read and write the scale
// of a stored curve (its multiplier, or its upper constant), which need no storage of their own.

struct Main {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.Particles.Main", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&Main::duration>("duration");
    table.template Field<&Main::loop>("loop");
    table.template Field<&Main::prewarm>("prewarm");
    table.template Field<&Main::playOnAwake>("playOnAwake");
    table.template Field<&Main::startDelay>("startDelay");
    table.template Field<&Main::startLifetime>("startLifetime");
    table.template Field<&Main::startSpeed>("startSpeed");
    table.template Field<&Main::startSize3D>("startSize3D");
    table.template Field<&Main::startSize>("startSize");
    table.template Field<&Main::startSizeY>("startSizeY");
    table.template Field<&Main::startSizeZ>("startSizeZ");
    table.template Field<&Main::startRotation3D>("startRotation3D");
    table.template Field<&Main::startRotationX>("startRotationX");
    table.template Field<&Main::startRotationY>("startRotationY");
    table.template Field<&Main::startRotation>("startRotation");
    table.template Field<&Main::flipRotation>("flipRotation");
    table.template Field<&Main::startColor>("startColor");
    table.template Field<&Main::simulationSpeed>("simulationSpeed");
    table.template Field<&Main::useUnscaledTime>("useUnscaledTime");
    table.template Field<&Main::maxParticles>("maxParticles");
    table.template Field<&Main::gravityModifier>("gravityModifier");
    table.template Field<&Main::simulationSpace>("simulationSpace");
    table.template Field<&Main::customSimulationSpace>("customSimulationSpace");
    table.template Field<&Main::scalingMode>("scalingMode");
    table.template Field<&Main::emitterVelocityMode>("emitterVelocityMode");
    table.template Field<&Main::stopAction>("stopAction");
    table.template Field<&Main::ringBufferMode>("ringBufferMode");
    table.template Field<&Main::ringBufferLoopRange>("ringBufferLoopRange");
    table.template Field<&Main::cullingMode>("cullingMode");
  }

  template <class Table>
  static void Scales(Table& table) {
    table.template Scale<&Main::startDelay>("startDelayMultiplier");
    table.template Scale<&Main::startLifetime>("startLifetimeMultiplier");
    table.template Scale<&Main::startSpeed>("startSpeedMultiplier");
    table.template Scale<&Main::startSize>("startSizeMultiplier");
    // With separate axes, the start size is the one across.
    table.template Field<&Main::startSize>("startSizeX");
    table.template Scale<&Main::startSize>("startSizeXMultiplier");
    table.template Scale<&Main::startSizeY>("startSizeYMultiplier");
    table.template Scale<&Main::startSizeZ>("startSizeZMultiplier");
    table.template Scale<&Main::startRotation>("startRotationMultiplier");
    table.template Scale<&Main::startRotationX>("startRotationXMultiplier");
    table.template Scale<&Main::startRotationY>("startRotationYMultiplier");
    // The turn in the camera's plane, with separate axes or not.
    table.template Field<&Main::startRotation>("startRotationZ");
    table.template Scale<&Main::startRotation>("startRotationZMultiplier");
    table.template Scale<&Main::gravityModifier>("gravityModifierMultiplier");
  }

  float duration = 5;
  bool loop = true;
  /// Starts a looping system as if a whole cycle had already been played.
  bool prewarm = false;
  bool playOnAwake = true;
  MinMaxCurve startDelay;
  MinMaxCurve startLifetime = 5.0f;
  MinMaxCurve startSpeed = 5.0f;
  /// Sizes the particles' height and depth by their own curves.
  bool startSize3D = false;
  MinMaxCurve startSize = 1.0f;
  MinMaxCurve startSizeY = 1.0f;
  MinMaxCurve startSizeZ = 1.0f;
  bool startRotation3D = false;
  MinMaxCurve startRotationX;
  MinMaxCurve startRotationY;
  MinMaxCurve startRotation;
  /// The share of particles, from 0 to 1, whose start rotation is turned the other way.
  float flipRotation = 0;
  MinMaxGradient startColor;
  float simulationSpeed = 1;
  bool useUnscaledTime = false;
  int maxParticles = 1000;
  /// Scales a pull of 9.81 downwards in the world.
  MinMaxCurve gravityModifier;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  Ref<Transform> customSimulationSpace;
  ParticleScalingMode scalingMode = ParticleScalingMode::Local;
  ParticleEmitterVelocityMode emitterVelocityMode = ParticleEmitterVelocityMode::Transform;
  ParticleStopAction stopAction = ParticleStopAction::None;
  ParticleRingBufferMode ringBufferMode = ParticleRingBufferMode::Disabled;
  /// The shares of a particle's life between which a looping ring buffer holds it.
  Vector2 ringBufferLoopRange = {0, 1};
  ParticleCullingMode cullingMode = ParticleCullingMode::Automatic;
};

struct Emission {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.Particles.Emission", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&Emission::enabled>("enabled");
    table.template Field<&Emission::rateOverTime>("rateOverTime");
    table.template Field<&Emission::rateOverDistance>("rateOverDistance");
  }

  template <class Table>
  static void Scales(Table& table) {
    table.template Scale<&Emission::rateOverTime>("rateOverTimeMultiplier");
    table.template Scale<&Emission::rateOverDistance>("rateOverDistanceMultiplier");
  }

  bool enabled = true;
  MinMaxCurve rateOverTime = 10.0f;
  /// Particles for each unit that the object moves.
  MinMaxCurve rateOverDistance;
  ListRef<Burst> bursts;
};

/// Places new particles in the system's own space. Boxes and edges send them forward and up, the
/// round shapes outwards. `scale` stretches every shape and `rotation` turns it, and the cone's
/// `angle` (in degrees from forward) opens its base circle. Round shapes start particles in the
/// outer `radiusThickness` of their radius, circles and cones within `arc` degrees of their circle.
struct Shape {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.Particles.Shape", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&Shape::enabled>("enabled");
    table.template Field<&Shape::position>("position");
    table.template Field<&Shape::rotation>("rotation");
    table.template Field<&Shape::scale>("scale");
    table.template Field<&Shape::shapeType>("shapeType");
    table.template Field<&Shape::radius>("radius");
    table.template Field<&Shape::radiusThickness>("radiusThickness");
    table.template Field<&Shape::radiusMode>("radiusMode");
    table.template Field<&Shape::radiusSpread>("radiusSpread");
    table.template Field<&Shape::radiusSpeed>("radiusSpeed");
    table.template Field<&Shape::angle>("angle");
    table.template Field<&Shape::length>("length");
    table.template Field<&Shape::arc>("arc");
    table.template Field<&Shape::arcMode>("arcMode");
    table.template Field<&Shape::arcSpread>("arcSpread");
    table.template Field<&Shape::arcSpeed>("arcSpeed");
    table.template Field<&Shape::boxThickness>("boxThickness");
    table.template Field<&Shape::donutRadius>("donutRadius");
    table.template Field<&Shape::alignToDirection>("alignToDirection");
    table.template Field<&Shape::randomDirectionAmount>("randomDirectionAmount");
    table.template Field<&Shape::sphericalDirectionAmount>("sphericalDirectionAmount");
    table.template Field<&Shape::randomPositionAmount>("randomPositionAmount");
    table.template Field<&Shape::meshShapeType>("meshShapeType");
    table.template Field<&Shape::mesh>("mesh");
    table.template Field<&Shape::meshRenderer>("meshRenderer");
    table.template Field<&Shape::skinnedMeshRenderer>("skinnedMeshRenderer");
    table.template Field<&Shape::useMeshMaterialIndex>("useMeshMaterialIndex");
    table.template Field<&Shape::meshMaterialIndex>("meshMaterialIndex");
    table.template Field<&Shape::useMeshColors>("useMeshColors");
    table.template Field<&Shape::normalOffset>("normalOffset");
    table.template Field<&Shape::meshSpawnMode>("meshSpawnMode");
    table.template Field<&Shape::meshSpawnSpread>("meshSpawnSpread");
    table.template Field<&Shape::meshSpawnSpeed>("meshSpawnSpeed");
    table.template Field<&Shape::sprite>("sprite");
    table.template Field<&Shape::spriteRenderer>("spriteRenderer");
    table.template Field<&Shape::texture>("texture");
    table.template Field<&Shape::textureClipChannel>("textureClipChannel");
    table.template Field<&Shape::textureClipThreshold>("textureClipThreshold");
    table.template Field<&Shape::textureColorAffectsParticles>("textureColorAffectsParticles");
    table.template Field<&Shape::textureAlphaAffectsParticles>("textureAlphaAffectsParticles");
    table.template Field<&Shape::textureBilinearFiltering>("textureBilinearFiltering");
    table.template Field<&Shape::textureUVChannel>("textureUVChannel");
  }

  template <class Table>
  static void Scales(Table& table) {
    table.template Scale<&Shape::radiusSpeed>("radiusSpeedMultiplier");
    table.template Scale<&Shape::arcSpeed>("arcSpeedMultiplier");
    table.template Scale<&Shape::meshSpawnSpeed>("meshSpawnSpeedMultiplier");
  }

  bool enabled = true;
  Vector3 position;
  /// In degrees about each axis.
  Vector3 rotation;
  Vector3 scale = Vector3::one();
  ParticleShapeType shapeType = ParticleShapeType::Box;
  float radius = 1;
  /// The outer share of the radius that particles start in: 1 fills the shape, 0 its rim.
  float radiusThickness = 1;
  ParticleSpreadMode radiusMode = ParticleSpreadMode::Random;
  float radiusSpread = 0;
  MinMaxCurve radiusSpeed;
  float angle = 25;
  float length = 5;
  /// In degrees of the circle, from its right.
  float arc = 360;
  ParticleSpreadMode arcMode = ParticleSpreadMode::Random;
  float arcSpread = 0;
  MinMaxCurve arcSpeed;
  Vector3 boxThickness;
  float donutRadius = 0.2f;
  /// Turns each new particle to face the way it sets off.
  bool alignToDirection = false;
  /// How far, from 0 to 1, new particles set off in a random direction instead.
  float randomDirectionAmount = 0;
  /// How far, from 0 to 1, they set off away from the shape's centre instead.
  float sphericalDirectionAmount = 0;
  /// How far, in units, each start is moved at random.
  float randomPositionAmount = 0;
  ParticleMeshShapeType meshShapeType = ParticleMeshShapeType::Vertex;
  Ref<Mesh> mesh;
  Ref<MeshRenderer> meshRenderer;
  Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
  bool useMeshMaterialIndex = false;
  int meshMaterialIndex = 0;
  bool useMeshColors = true;
  float normalOffset = 0;
  ParticleSpreadMode meshSpawnMode = ParticleSpreadMode::Random;
  float meshSpawnSpread = 0;
  MinMaxCurve meshSpawnSpeed;
  Ref<Sprite> sprite;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<Texture2D> texture;
  ParticleTextureChannel textureClipChannel = ParticleTextureChannel::Alpha;
  float textureClipThreshold = 0;
  bool textureColorAffectsParticles = true;
  bool textureAlphaAffectsParticles = true;
  bool textureBilinearFiltering = false;
  int textureUVChannel = 0;
};

/// Adds to the particles' own velocity while it applies, without changing it: a velocity along
/// each axis, a turn about each axis (degrees a second, round the centre moved by the offset), and
/// a speed away from that centre. `speedModifier` scales the particle's own velocity.
struct VelocityOverLifetime {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.VelocityOverLifetime", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&VelocityOverLifetime::enabled>("enabled");
    table.template Field<&VelocityOverLifetime::x>("x");
    table.template Field<&VelocityOverLifetime::y>("y");
    table.template Field<&VelocityOverLifetime::z>("z");
    table.template Field<&VelocityOverLifetime::space>("space");
    table.template Field<&VelocityOverLifetime::orbitalX>("orbitalX");
    table.template Field<&VelocityOverLifetime::orbitalY>("orbitalY");
    table.template Field<&VelocityOverLifetime::orbitalZ>("orbitalZ");
    table.template Field<&VelocityOverLifetime::orbitalOffsetX>("orbitalOffsetX");
    table.template Field<&VelocityOverLifetime::orbitalOffsetY>("orbitalOffsetY");
    table.template Field<&VelocityOverLifetime::orbitalOffsetZ>("orbitalOffsetZ");
    table.template Field<&VelocityOverLifetime::radial>("radial");
    table.template Field<&VelocityOverLifetime::speedModifier>("speedModifier");
  }

  template <class Table>
  static void Scales(Table& table) {
    table.template Scale<&VelocityOverLifetime::x>("xMultiplier");
    table.template Scale<&VelocityOverLifetime::y>("yMultiplier");
    table.template Scale<&VelocityOverLifetime::z>("zMultiplier");
    table.template Scale<&VelocityOverLifetime::orbitalX>("orbitalXMultiplier");
    table.template Scale<&VelocityOverLifetime::orbitalY>("orbitalYMultiplier");
    table.template Scale<&VelocityOverLifetime::orbitalZ>("orbitalZMultiplier");
    table.template Scale<&VelocityOverLifetime::orbitalOffsetX>("orbitalOffsetXMultiplier");
    table.template Scale<&VelocityOverLifetime::orbitalOffsetY>("orbitalOffsetYMultiplier");
    table.template Scale<&VelocityOverLifetime::orbitalOffsetZ>("orbitalOffsetZMultiplier");
    table.template Scale<&VelocityOverLifetime::radial>("radialMultiplier");
    table.template Scale<&VelocityOverLifetime::speedModifier>("speedModifierMultiplier");
  }

  bool enabled = false;
  MinMaxCurve x;
  MinMaxCurve y;
  MinMaxCurve z;
  /// The space of the velocity along the axes.
  ParticleSimulationSpace space = ParticleSimulationSpace::Local;
  MinMaxCurve orbitalX;
  MinMaxCurve orbitalY;
  MinMaxCurve orbitalZ;
  MinMaxCurve orbitalOffsetX;
  MinMaxCurve orbitalOffsetY;
  MinMaxCurve orbitalOffsetZ;
  MinMaxCurve radial;
  MinMaxCurve speedModifier = 1.0f;
};

/// Holds the speed to a limit, as a whole or along each axis of the particles' space, and slows
/// particles by a drag. `space` is only kept.
struct LimitVelocityOverLifetime {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.LimitVelocityOverLifetime", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&LimitVelocityOverLifetime::enabled>("enabled");
    table.template Field<&LimitVelocityOverLifetime::limit>("limit");
    table.template Field<&LimitVelocityOverLifetime::dampen>("dampen");
    table.template Field<&LimitVelocityOverLifetime::separateAxes>("separateAxes");
    table.template Field<&LimitVelocityOverLifetime::limitX>("limitX");
    table.template Field<&LimitVelocityOverLifetime::limitY>("limitY");
    table.template Field<&LimitVelocityOverLifetime::limitZ>("limitZ");
    table.template Field<&LimitVelocityOverLifetime::space>("space");
    table.template Field<&LimitVelocityOverLifetime::drag>("drag");
    table.template Field<&LimitVelocityOverLifetime::multiplyDragByParticleSize>(
        "multiplyDragByParticleSize");
    table.template Field<&LimitVelocityOverLifetime::multiplyDragByParticleVelocity>(
        "multiplyDragByParticleVelocity");
  }

  template <class Table>
  static void Scales(Table& table) {
    table.template Scale<&LimitVelocityOverLifetime::limit>("limitMultiplier");
    table.template Scale<&LimitVelocityOverLifetime::limitX>("limitXMultiplier");
    table.template Scale<&LimitVelocityOverLifetime::limitY>("limitYMultiplier");
    table.template Scale<&LimitVelocityOverLifetime::limitZ>("limitZMultiplier");
    table.template Scale<&LimitVelocityOverLifetime::drag>("dragMultiplier");
  }

  bool enabled = false;
  MinMaxCurve limit = 1.0f;
  /// The share of the speed above the limit that is lost in each step; 1 holds it at the limit.
  float dampen = 1;
  bool separateAxes = false;
  MinMaxCurve limitX = 1.0f;
  MinMaxCurve limitY = 1.0f;
  MinMaxCurve limitZ = 1.0f;
  ParticleSimulationSpace space = ParticleSimulationSpace::Local;
  /// The share of the velocity lost each second, as far as the size and speed scale it.
  MinMaxCurve drag;
  bool multiplyDragByParticleSize = true;
  bool multiplyDragByParticleVelocity = true;
};

/// Whether particles take the object's velocity when they start, or go on taking it.
enum class ParticleInheritMode { Initial, Current };

constexpr TypeDecl DeclareType(ParticleInheritMode) {
  return DeclareEnum("Engine.ParticleInheritMode", Module::Engine, 3);
}

/// New particles take this share of the object's velocity, in world space only: local particles
/// move with the object anyway.
struct InheritVelocity {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.InheritVelocity", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&InheritVelocity::enabled>("enabled");
    table.template Field<&InheritVelocity::share>("share");
    table.template Field<&InheritVelocity::mode>("mode");
  }

  template <class Table>
  static void Scales(Table& table) {
    table.template Scale<&InheritVelocity::share>("shareMultiplier");
  }

  bool enabled = false;
  MinMaxCurve share;
  ParticleInheritMode mode = ParticleInheritMode::Initial;
};

struct ForceOverLifetime {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.ForceOverLifetime", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&ForceOverLifetime::enabled>("enabled");
    table.template Field<&ForceOverLifetime::x>("x");
    table.template Field<&ForceOverLifetime::y>("y");
    table.template Field<&ForceOverLifetime::z>("z");
    table.template Field<&ForceOverLifetime::space>("space");
    table.template Field<&ForceOverLifetime::randomized>("randomized");
  }

  template <class Table>
  static void Scales(Table& table) {
    table.template Scale<&ForceOverLifetime::x>("xMultiplier");
    table.template Scale<&ForceOverLifetime::y>("yMultiplier");
    table.template Scale<&ForceOverLifetime::z>("zMultiplier");
  }

  bool enabled = false;
  MinMaxCurve x;
  MinMaxCurve y;
  MinMaxCurve z;
  /// The space that the force is given in.
  ParticleSimulationSpace space = ParticleSimulationSpace::Local;
  /// Draws a new point between the bounds in each step, rather than one for the particle's life.
  bool randomized = false;
};

struct ColorOverLifetime {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.ColorOverLifetime", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&ColorOverLifetime::enabled>("enabled");
    table.template Field<&ColorOverLifetime::color>("color");
  }

  bool enabled = false;
  MinMaxGradient color;
};

struct ColorBySpeed {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.ColorBySpeed", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&ColorBySpeed::enabled>("enabled");
    table.template Field<&ColorBySpeed::color>("color");
    table.template Field<&ColorBySpeed::speedRange>("speedRange");
  }

  bool enabled = false;
  MinMaxGradient color;
  Vector2 speedRange = {0, 1};
};

/// With separate axes, `size` scales the particles across, `y` up and `z` in depth.
struct SizeOverLifetime {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.SizeOverLifetime", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&SizeOverLifetime::enabled>("enabled");
    table.template Field<&SizeOverLifetime::size>("size");
    table.template Field<&SizeOverLifetime::separateAxes>("separateAxes");
    table.template Field<&SizeOverLifetime::y>("y");
    table.template Field<&SizeOverLifetime::z>("z");
  }

  template <class Table>
  static void Scales(Table& table) {
    table.template Field<&SizeOverLifetime::size>("x");
    table.template Scale<&SizeOverLifetime::size>("sizeMultiplier");
    table.template Scale<&SizeOverLifetime::size>("xMultiplier");
    table.template Scale<&SizeOverLifetime::y>("yMultiplier");
    table.template Scale<&SizeOverLifetime::z>("zMultiplier");
  }

  bool enabled = false;
  MinMaxCurve size = 1.0f;
  bool separateAxes = false;
  MinMaxCurve y = 1.0f;
  MinMaxCurve z = 1.0f;
};

/// Axes as for the size over lifetime.
struct SizeBySpeed {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.SizeBySpeed", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&SizeBySpeed::enabled>("enabled");
    table.template Field<&SizeBySpeed::size>("size");
    table.template Field<&SizeBySpeed::speedRange>("speedRange");
    table.template Field<&SizeBySpeed::separateAxes>("separateAxes");
    table.template Field<&SizeBySpeed::y>("y");
    table.template Field<&SizeBySpeed::z>("z");
  }

  template <class Table>
  static void Scales(Table& table) {
    table.template Field<&SizeBySpeed::size>("x");
    table.template Scale<&SizeBySpeed::size>("sizeMultiplier");
    table.template Scale<&SizeBySpeed::size>("xMultiplier");
    table.template Scale<&SizeBySpeed::y>("yMultiplier");
    table.template Scale<&SizeBySpeed::z>("zMultiplier");
  }

  bool enabled = false;
  MinMaxCurve size = 1.0f;
  Vector2 speedRange = {0, 1};
  bool separateAxes = false;
  MinMaxCurve y = 1.0f;
  MinMaxCurve z = 1.0f;
};

/// `degreesPerSecond` turns particles in the camera's plane; with separate axes, `x` and `y` turn
/// them about the other two axes, which square particles do not show.
struct RotationOverLifetime {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.RotationOverLifetime", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&RotationOverLifetime::enabled>("enabled");
    table.template Field<&RotationOverLifetime::degreesPerSecond>("degreesPerSecond");
    table.template Field<&RotationOverLifetime::separateAxes>("separateAxes");
    table.template Field<&RotationOverLifetime::x>("x");
    table.template Field<&RotationOverLifetime::y>("y");
  }

  template <class Table>
  static void Scales(Table& table) {
    table.template Scale<&RotationOverLifetime::degreesPerSecond>("degreesPerSecondMultiplier");
    table.template Scale<&RotationOverLifetime::x>("xMultiplier");
    table.template Scale<&RotationOverLifetime::y>("yMultiplier");
  }

  bool enabled = false;
  MinMaxCurve degreesPerSecond;
  bool separateAxes = false;
  MinMaxCurve x;
  MinMaxCurve y;
};

struct RotationBySpeed {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.RotationBySpeed", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&RotationBySpeed::enabled>("enabled");
    table.template Field<&RotationBySpeed::degreesPerSecond>("degreesPerSecond");
    table.template Field<&RotationBySpeed::speedRange>("speedRange");
    table.template Field<&RotationBySpeed::separateAxes>("separateAxes");
    table.template Field<&RotationBySpeed::x>("x");
    table.template Field<&RotationBySpeed::y>("y");
  }

  template <class Table>
  static void Scales(Table& table) {
    table.template Scale<&RotationBySpeed::degreesPerSecond>("degreesPerSecondMultiplier");
    table.template Scale<&RotationBySpeed::x>("xMultiplier");
    table.template Scale<&RotationBySpeed::y>("yMultiplier");
  }

  bool enabled = false;
  MinMaxCurve degreesPerSecond;
  Vector2 speedRange = {0, 1};
  bool separateAxes = false;
  MinMaxCurve x;
  MinMaxCurve y;
};

/// Splits the texture into columns and rows of frames, read left to right from the top.
/// `frameOverTime` picks one by the share of them, from 0 to 1, over each particle's life, from
/// the frame that `startFrame` picks, `cycleCount` times. Along a single row, the row is
/// `rowIndex`, or one picked for each particle.
struct TextureSheetAnimation {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.TextureSheetAnimation", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&TextureSheetAnimation::enabled>("enabled");
    table.template Field<&TextureSheetAnimation::mode>("mode");
    table.template Field<&TextureSheetAnimation::timeMode>("timeMode");
    table.template Field<&TextureSheetAnimation::columns>("columns");
    table.template Field<&TextureSheetAnimation::rows>("rows");
    table.template Field<&TextureSheetAnimation::animation>("animation");
    table.template Field<&TextureSheetAnimation::useRandomRow>("useRandomRow");
    table.template Field<&TextureSheetAnimation::rowIndex>("rowIndex");
    table.template Field<&TextureSheetAnimation::frameOverTime>("frameOverTime");
    table.template Field<&TextureSheetAnimation::startFrame>("startFrame");
    table.template Field<&TextureSheetAnimation::cycleCount>("cycleCount");
    table.template Field<&TextureSheetAnimation::fps>("fps");
    table.template Field<&TextureSheetAnimation::speedRange>("speedRange");
    table.template Field<&TextureSheetAnimation::uvChannelMask>("uvChannelMask");
  }

  template <class Table>
  static void Scales(Table& table) {
    table.template Scale<&TextureSheetAnimation::frameOverTime>("frameOverTimeMultiplier");
    table.template Scale<&TextureSheetAnimation::startFrame>("startFrameMultiplier");
  }

  bool enabled = false;
  ParticleSheetMode mode = ParticleSheetMode::Grid;
  ParticleSheetTimeMode timeMode = ParticleSheetTimeMode::Lifetime;
  int columns = 1;
  int rows = 1;
  ParticleSheetAnimation animation = ParticleSheetAnimation::WholeSheet;
  bool useRandomRow = true;
  int rowIndex = 0;
  MinMaxCurve frameOverTime;
  /// A share of the frames, from 0 to 1.
  MinMaxCurve startFrame;
  int cycleCount = 1;
  float fps = 30;
  Vector2 speedRange = {0, 1};
  int uvChannelMask = -1;
  ListRef<Ref<Sprite>> sprites;
};

}  // namespace kr::particles
