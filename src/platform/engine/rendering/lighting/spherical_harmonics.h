#pragma once

#include <array>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector3.h"

namespace kr {

/// Soft light from all directions: nine coefficients for each of red, green and blue, which weigh
/// 1, y, z, x, xy, yz, 3zz - 1, xz and xx - yy of a surface's normal.
struct SphericalHarmonics {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.SphericalHarmonics", Module::Engine);
  static constexpr int kCoefficients = 9;

  float Get(int channel, int coefficient) const { return values[IndexOf(channel, coefficient)]; }
  void Set(int channel, int coefficient, float value) {
    values[IndexOf(channel, coefficient)] = value;
  }

  void Clear() { values = {}; }
  void AddAmbientLight(Color color);
  /// `direction` points towards the light.
  void AddDirectionalLight(Vector3 direction, Color color);
  /// The light on a surface with that normal.
  Color Evaluate(Vector3 normal) const;

  SphericalHarmonics operator+(const SphericalHarmonics& other) const;
  SphericalHarmonics operator*(float factor) const;
  bool operator==(const SphericalHarmonics&) const = default;

  std::array<float, 3 * kCoefficients> values = {};

 private:
  static size_t IndexOf(int channel, int coefficient) {
    return CheckIndex(channel, 3) * kCoefficients + CheckIndex(coefficient, kCoefficients);
  }
};

}  // namespace kr
