#pragma once

#include <limits>

#include "base/type_decl.h"

namespace kr {

/// Scalar functions. Each has a result for every input, not-a-number included.
struct Math {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.Math", Module::Engine);

  static constexpr float kPi = 3.14159265358979f;
  static constexpr float kDegToRad = kPi / 180;
  static constexpr float kRadToDeg = 180 / kPi;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  /// Lengths and distances below this count as zero.
  static constexpr float kTolerance = 1e-5f;

  /// Not-a-number gives `min`.
  template <class T>
  static constexpr T Clamp(T value, T min, T max) {
    return value >= min ? (value > max ? max : value) : min;
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }
  static constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }

  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
  /// Where `value` lies between `a` and `b`, from 0 to 1.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
  }
  static float SmoothStep(float a, float b, float t);
  static float MoveTowards(float current, float target, float maxDelta);
  /// One step of a critically damped spring that reaches `target` in about `smoothTime`.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                          float maxSpeed, float deltaTime);

  /// Wraps into 0 to `length`.
  static float Repeat(float value, float length);
  static float PingPong(float value, float length);
  /// The shortest turn between two angles in degrees, from -180 to 180.
  static float DeltaAngle(float from, float to);

  /// Halves go to the even neighbour.
  static float Round(float value);
  static int RoundToInt(float value);
  static int FloorToInt(float value);
  static int CeilToInt(float value);
  static bool Approximately(float a, float b);

  static bool IsPowerOfTwo(int value);
  static int NextPowerOfTwo(int value);
  static float GammaToLinear(float value);
  static float LinearToGamma(float value);
  /// Smooth, repeatable noise from 0 to 1.
  static float PerlinNoise(float x, float y);
  /// The same through space.
  static float PerlinNoise3D(float x, float y, float z);
};

}  // namespace kr
