#pragma once

#include "base/list.h"
#include "platform/engine/particles/particle_force_field.h"
#include "platform/engine/particles/particle_values.h"
#include "platform/engine/rendering/lighting/light.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/scene/transform.h"

// A particle system's settings, module by module. `Properties` names a module's plain values, once
// for both authored content and the bindings.

namespace kr {

class ParticleSystem;

/// Where live particles are kept: moving the system's object carries local ones along.
enum class ParticleSimulationSpace { Local, World };

constexpr TypeDecl DeclareType(ParticleSimulationSpace) {
  return DeclareEnum("Engine.ParticleSimulationSpace", Module::Engine, 3);
}

/// What particles start in and which way they set off. A value outside these starts them at one
/// point, going forward.
enum class ParticleShapeType { Sphere, Hemisphere, Cone, Box, Circle, Edge };

constexpr TypeDecl DeclareType(ParticleShapeType) {
  return DeclareEnum("Engine.ParticleShapeType", Module::Engine, 3);
}

namespace particles {

struct Main {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.Particles.Main", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&Main::duration>("duration");
    table.template Field<&Main::loop>("loop");
    table.template Field<&Main::playOnAwake>("playOnAwake");
    table.template Field<&Main::startDelay>("startDelay");
    table.template Field<&Main::startLifetime>("startLifetime");
    table.template Field<&Main::startSpeed>("startSpeed");
    table.template Field<&Main::startSize>("startSize");
    table.template Field<&Main::startRotation>("startRotation");
    table.template Field<&Main::startColor>("startColor");
    table.template Field<&Main::simulationSpeed>("simulationSpeed");
    table.template Field<&Main::useUnscaledTime>("useUnscaledTime");
    table.template Field<&Main::maxParticles>("maxParticles");
    table.template Field<&Main::gravityModifier>("gravityModifier");
    table.template Field<&Main::simulationSpace>("simulationSpace");
  }

  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  MinMaxCurve startDelay;
  MinMaxCurve startLifetime = 5.0f;
  MinMaxCurve startSpeed = 5.0f;
  MinMaxCurve startSize = 1.0f;
  MinMaxCurve startRotation;
  MinMaxGradient startColor;
  float simulationSpeed = 1;
  bool useUnscaledTime = false;
  int maxParticles = 1000;
  /// Scales a pull of 9.81 downwards in the world.
  MinMaxCurve gravityModifier;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
};

struct Emission {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.Particles.Emission", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&Emission::enabled>("enabled");
    table.template Field<&Emission::rateOverTime>("rateOverTime");
  }

  bool enabled = true;
  MinMaxCurve rateOverTime = 10.0f;
  ListRef<Burst> bursts;
};

/// Places new particles in the system's own space. Boxes and edges send them forward and up, the
/// round shapes outwards. `scale` stretches every shape, and the cone's `angle` (in degrees from
/// forward) opens its base circle.
struct Shape {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.Particles.Shape", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&Shape::enabled>("enabled");
    table.template Field<&Shape::position>("position");
    table.template Field<&Shape::scale>("scale");
    table.template Field<&Shape::shapeType>("shapeType");
    table.template Field<&Shape::radius>("radius");
    table.template Field<&Shape::angle>("angle");
  }

  bool enabled = true;
  Vector3 position;
  Vector3 scale = Vector3::one();
  ParticleShapeType shapeType = ParticleShapeType::Box;
  float radius = 1;
  float angle = 25;
};

/// Adds to the particles' own velocity while it applies, without changing it.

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
  }

  bool enabled = false;
  MinMaxCurve x;
  MinMaxCurve y;
  MinMaxCurve z;
};

struct LimitVelocityOverLifetime {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.LimitVelocityOverLifetime", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&LimitVelocityOverLifetime::enabled>("enabled");
    table.template Field<&LimitVelocityOverLifetime::limit>("limit");
    table.template Field<&LimitVelocityOverLifetime::dampen>("dampen");
  }

  bool enabled = false;
  MinMaxCurve limit = 1.0f;
  /// The share of the speed above the limit that is lost in each step; 1 holds it at the limit.
  float dampen = 1;
};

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
  }

  bool enabled = false;
  MinMaxCurve share;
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
  }

  bool enabled = false;
  MinMaxCurve x;
  MinMaxCurve y;
  MinMaxCurve z;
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

struct SizeOverLifetime {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.SizeOverLifetime", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&SizeOverLifetime::enabled>("enabled");
    table.template Field<&SizeOverLifetime::size>("size");
  }

  bool enabled = false;
  MinMaxCurve size = 1.0f;
};

struct SizeBySpeed {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.SizeBySpeed", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&SizeBySpeed::enabled>("enabled");
    table.template Field<&SizeBySpeed::size>("size");
    table.template Field<&SizeBySpeed::speedRange>("speedRange");
  }

  bool enabled = false;
  MinMaxCurve size = 1.0f;
  Vector2 speedRange = {0, 1};
};

struct RotationOverLifetime {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.RotationOverLifetime", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&RotationOverLifetime::enabled>("enabled");
    table.template Field<&RotationOverLifetime::degreesPerSecond>("degreesPerSecond");
  }

  bool enabled = false;
  MinMaxCurve degreesPerSecond;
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
  }

  bool enabled = false;
  MinMaxCurve degreesPerSecond;
  Vector2 speedRange = {0, 1};
};

// The settings from here on, but for the texture sheet, are kept for authors and scripts; nothing
// is simulated from them.

struct ExternalForces {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.ExternalForces", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&ExternalForces::enabled>("enabled");
    table.template Field<&ExternalForces::multiplier>("multiplier");
  }

  bool enabled = false;
  float multiplier = 1;
  ListRef<Ref<ParticleForceField>> influences;
};

struct Noise {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.Particles.Noise", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&Noise::enabled>("enabled");
    table.template Field<&Noise::strength>("strength");
    table.template Field<&Noise::frequency>("frequency");
  }

  bool enabled = false;
  MinMaxCurve strength = 1.0f;
  float frequency = 0.5f;
};

struct Collision {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.Collision", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&Collision::enabled>("enabled");
    table.template Field<&Collision::bounce>("bounce");
  }

  bool enabled = false;
  MinMaxCurve bounce = 1.0f;
  ListRef<Ref<Transform>> planes;
};

struct Trigger {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.Particles.Trigger", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&Trigger::enabled>("enabled");
  }

  bool enabled = false;
  ListRef<Ref<Component>> colliders;
};

struct SubEmitters {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.SubEmitters", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&SubEmitters::enabled>("enabled");
  }

  bool enabled = false;
  ListRef<Ref<ParticleSystem>> systems;
};

/// Splits the texture into columns and rows of frames, read left to right from the top.
/// `frameOverTime` picks one by the share of them, from 0 to 1, over each particle's life.
struct TextureSheetAnimation {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Particles.TextureSheetAnimation", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&TextureSheetAnimation::enabled>("enabled");
    table.template Field<&TextureSheetAnimation::columns>("columns");
    table.template Field<&TextureSheetAnimation::rows>("rows");
    table.template Field<&TextureSheetAnimation::frameOverTime>("frameOverTime");
  }

  bool enabled = false;
  int columns = 1;
  int rows = 1;
  MinMaxCurve frameOverTime;
  ListRef<Ref<Sprite>> sprites;
};

struct Lights {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.Particles.Lights", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&Lights::enabled>("enabled");
    table.template Field<&Lights::light>("light");
    table.template Field<&Lights::ratio>("ratio");
  }

  bool enabled = false;
  Ref<Light> light;
  float ratio = 0;
};

struct Trail {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.Particles.Trail", Module::Engine);
  static void Reflect(MemberTable& members);

  template <class Table>
  static void Properties(Table& table) {
    table.template Field<&Trail::enabled>("enabled");
    table.template Field<&Trail::lifetime>("lifetime");
    table.template Field<&Trail::width>("width");
  }

  bool enabled = false;
  MinMaxCurve lifetime = 1.0f;
  MinMaxCurve width = 1.0f;
};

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
