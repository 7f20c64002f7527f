#pragma once

#include "base/array.h"
#include "platform/engine/math/vector2.h"

namespace kr::skeletal {

/// A checked view of points kept as x and y in a float array that the caller keeps alive.
class PointArray {
 public:
  /// Throws unless `count` points, `stride` floats apart from `offset` on, lie within the array.
  PointArray(const Array<float>& floats, int count, int offset = 0, int stride = 2);
  /// All of the array.
  explicit PointArray(const Array<float>& floats) : PointArray(floats, floats.length() / 2) {}

  int count() const { return count_; }

  Vector2 operator[](int index) const {
    const float* point = At(index);
    return {point[0], point[1]};
  }

  void Set(int index, Vector2 value) const {
    float* point = At(index);
    point[0] = value.x;
    point[1] = value.y;
  }

 private:
  float* At(int index) const { return first_ + CheckIndex(index, count_) * stride_; }

  float* first_;
  int count_;
  int stride_;
};

}  // namespace kr::skeletal
