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

  /// Far more corners than any drawn clipping outline has. Each frame cuts the outline into
  /// triangles afresh, at a cost that grows with the square of its corners or faster, so that a
  /// damaged file or a script cannot make every frame take seconds.
  static constexpr size_t kMostCorners = 256;

  /// Throws an invalid-data exception for an outline of more corners than that.
  static void CheckCorners(size_t count);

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
