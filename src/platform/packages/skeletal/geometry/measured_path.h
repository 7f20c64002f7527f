#pragma once

#include <span>
#include <vector>

#include "platform/engine/math/vector2.h"

namespace kr::skeletal {

/// A chain of cubic Bézier curves, flattened so that it can be walked by distance.
class MeasuredPath {
 public:
  struct Place {
    Vector2 point;
    Vector2 tangent;
  };

  /// `points` are a knot, two handles, the next knot and so on. A closed path leaves out its last
  /// knot, which is the first again. Throws if they make no whole curve.
  void Trace(std::span<const Vector2> points, bool closed);

  float length() const { return distances_.back(); }

  /// A closed path goes round and round; an open one runs straight on past its ends.
  Place PlaceAt(float distance) const;

 private:
  std::vector<Vector2> corners_;
  std::vector<float> distances_;
  bool closed_ = false;
};

}  // namespace kr::skeletal
