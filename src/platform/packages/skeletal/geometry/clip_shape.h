#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/function_ref.h"
#include "platform/engine/math/vector2.h"

namespace kr::skeletal {

/// A simple polygon, convex or not and wound either way, that cuts textured triangles down to
/// what lies inside it.
class ClipShape {
 public:
  struct Corner {
    Vector2 position;
    Vector2 uv;
  };

  void SetOutline(std::span<const Vector2> outline);

  /// Calls `emit` with each convex piece of the triangle that is left, wound like the triangle.
  void Cut(const std::array<Corner, 3>& triangle, FunctionRef<void(std::span<const Corner>)> emit);

 private:
  void SplitIntoTriangles(std::vector<Vector2> outline);
  void KeepLeftOf(Vector2 from, Vector2 to);

  /// Counter-clockwise, and together the whole shape.
  std::vector<std::vector<Vector2>> convexParts_;
  std::vector<Corner> piece_;
  std::vector<Corner> uncut_;
};

}  // namespace kr::skeletal
