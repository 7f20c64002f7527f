#pragma once

#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/gradient.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"

// The values that particle settings are made of.

namespace kr {

enum class ParticleValueMode { Constant, Curve, BetweenCurves, BetweenConstants };

constexpr TypeDecl DeclareType(ParticleValueMode) {
  return DeclareEnum("Engine.ParticleValueMode", Module::Engine, 3);
}

/// A number that may vary over a time from 0 to 1 and between two bounds. With a single constant
/// or curve, that is the upper one.
struct MinMaxCurve {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.ParticleSystem+MinMaxCurve", Module::Engine);
  static void Reflect(MemberTable& members);

  MinMaxCurve(float value = 0) : constantMax(value) {}
  MinMaxCurve(float min, float max);
  MinMaxCurve(float scale, const Ref<AnimationCurve>& curve);
  MinMaxCurve(float scale, const Ref<AnimationCurve>& min, const Ref<AnimationCurve>& max);

  /// `between` picks from the lower bound, at 0, to the upper, at 1.
  float Evaluate(float time, float between = 1) const;

  /// What scales the whole value: the curves' multiplier, or the upper constant.
  float scale() const;
  void setScale(float scale);

  ParticleValueMode mode = ParticleValueMode::Constant;
  float constantMin = 0;
  float constantMax = 0;
  float multiplier = 1;
  Ref<AnimationCurve> curveMin;
  Ref<AnimationCurve> curveMax;
};

/// The same for a colour.
struct MinMaxGradient {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.ParticleSystem+MinMaxGradient", Module::Engine);
  static void Reflect(MemberTable& members);

  MinMaxGradient(Color color = {1, 1, 1, 1}) : colorMax(color) {}
  MinMaxGradient(Color min, Color max);
  MinMaxGradient(const Ref<Gradient>& gradient);
  MinMaxGradient(const Ref<Gradient>& min, const Ref<Gradient>& max);

  Color Evaluate(float time, float between = 1) const;

  ParticleValueMode mode = ParticleValueMode::Constant;
  Color colorMin = {1, 1, 1, 1};
  Color colorMax;
  Ref<Gradient> gradientMin;
  Ref<Gradient> gradientMax;
};

/// Particles that are emitted together, at a time within each cycle of the system.
struct Burst {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.ParticleSystem+Burst", Module::Engine);
  static void Reflect(MemberTable& members);

  float time = 0;
  MinMaxCurve count;
  int repeatCount = 1;  ///< 0 repeats until the cycle ends.
  float repeatInterval = 0.01f;
  float probability = 1;
};

/// One live particle. Its position and velocity are in the system's simulation space, its rotation
/// in degrees; size and colour are what it started with, before the modules that change them.
struct Particle {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.ParticleSystem+Particle", Module::Engine);

  Vector3 position;
  Vector3 velocity;
  float rotation = 0;
  float startSize = 0;
  Color32 startColor;
  float startLifetime = 0;
  float remainingLifetime = 0;
  /// Its start size along y and z, which a system that sizes its axes apart draws it with.
  Vector2 startSizeYZ;
  /// Turned about x and y, in degrees; `rotation` is the turn about z.
  Vector2 rotationXY;
  /// The spin of its own about z, in degrees a second, beside what the modules add.
  float angularVelocity = 0;
  Vector2 angularVelocityXY;
  Vector3 axisOfRotation;
  uint32_t randomSeed = 0;
  /// One more than the index of the renderer's mesh that it is drawn as; 0 lets its seed pick.
  uint32_t meshChoice = 0;
  /// What the modules added to its own velocity in the last step: the velocity over the lifetime,
  /// the object's that it follows, and noise. Its velocity stays its own.
  Vector3 animatedVelocity;

  /// The velocity that moved it in the last step.
  Vector3 totalVelocity() const { return velocity + animatedVelocity; }

  /// Throws an out-of-range exception for a negative index.
  void SetMeshIndex(int index);
  /// Picks its mesh: the remainder of this by the number of meshes. A particle keeps its mesh
  /// while others come and go.
  uint32_t meshKey() const { return meshChoice > 0 ? meshChoice - 1 : randomSeed; }
  /// Which of that many meshes it is drawn as; 0 when there are none.
  int MeshIndexAmong(int meshCount) const {
    return meshCount > 0 ? static_cast<int>(meshKey() % static_cast<uint32_t>(meshCount)) : 0;
  }
};

/// The values that one emission sets itself. The others come from the system's settings.
struct EmitParameters {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.ParticleSystem+EmitParameters", Module::Engine);

  std::optional<Vector3> position;
  std::optional<Vector3> velocity;
  std::optional<float> rotation;
  std::optional<float> startSize;
  std::optional<Color32> startColor;
  std::optional<float> startLifetime;
  std::optional<float> angularVelocity;
  std::optional<Vector2> startSizeYZ;
  std::optional<Vector2> rotationXY;
  std::optional<Vector2> angularVelocityXY;
  std::optional<Vector3> axisOfRotation;
  std::optional<uint32_t> randomSeed;
  /// Adds the given position to a start in the shape, rather than taking it alone.
  bool applyShapeToPosition = false;

  void SetParticle(const Particle& particle);
};

}  // namespace kr
