#pragma once

#include <array>
#include <span>

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"

namespace kr {

class Light;

/// A point or spot light in view, as the picking of a draw's lights needs it.
struct LocalLight {
  static LocalLight Of(const Light& light, const Matrix4x4& place);

  Vector3 position;
  float range = 0;
  Color color;  ///< Times the intensity.
  /// Zero for a point light, else the way it shines over the width of the cone's soft edge.
  Vector3 spotAxis;
  /// 1 for a point light. With `spotAxis` it turns the cosine of the angle from the axis into the
  /// cone's falloff, which is 1 inside the cone and 0 outside it.
  float spotOffset = 1;
  int cullingMask = -1;  ///< The layers it lights.
};

/// The point and spot lights that reach one draw, the strongest first and no more than the quality
/// level's pixel light count, in the form of the shaders' arrays. Of a fixed size, so that picking
/// them for each draw allocates nothing; the unused places are black.
struct DrawLights {
  static constexpr int kMost = 4;

  /// Those that light the draw's layer and whose range reaches its bounds, by their colour's
  /// brightness weighed by how far in they reach.
  static DrawLights Pick(std::span<const LocalLight> lights, const Bounds& bounds, int layer);

  int count = 0;
  std::array<Vector4, kMost> positions = {};  ///< w: one over the range squared.
  std::array<Vector4, kMost> colors = {};
  std::array<Vector4, kMost> spots = {};  ///< The spot axis and offset.
};

}  // namespace kr
