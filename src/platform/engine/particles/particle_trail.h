#pragma once

#include <span>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector3.h"

namespace kr {

/// The points that one particle has laid behind it as it moved, oldest first, each with the
/// particle's age when it was laid. Its particle owns it, and it dies with it.
class ParticleTrail {
 public:
  struct Point {
    Vector3 position;
    float laidAt = 0;  ///< The particle's age then, in seconds.
  };

  /// Lays a point at `position` unless the newest lies nearer than `spacing`, and lets go of
  /// those laid more than `lifetime` seconds before `age`.
  void Follow(Vector3 position, float age, float spacing, float lifetime);
  std::span<const Point> points() const { return points_; }

 private:
  std::vector<Point> points_;
};

/// One point of a trail as it is to be drawn: where in the world, how wide and in which colour.
struct ParticleTrailVertex {
  Vector3 position;
  float width = 0;
  Color color;
};

}  // namespace kr
