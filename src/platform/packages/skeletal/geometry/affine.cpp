/*
 * Converts between poses, whose angles are in degrees, and matrices, and turns or inverts the
 * latter.
 */
#include "platform/packages/skeletal/geometry/affine.h"

#include <cmath>

namespace kr::skeletal {

Affine Affine::From(const LocalPose& pose) {
  const Vector2 xDirection = DirectionAt(pose.rotation + pose.shearX);
  // Equal shears keep the axes at an exact right angle and save a second sine and cosine.
  const Vector2 yDirection =
      LeftOf(pose.shearX == pose.shearY ? xDirection : DirectionAt(pose.rotation + pose.shearY));
  return FromAxes(xDirection * pose.scaleX, yDirection * pose.scaleY, {pose.x, pose.y});
}

Affine Affine::Turned(float degrees) const {
  // The turn would also swing the origin around (0, 0), so it is put back.
  return (From({.rotation = degrees}) * *this).WithOrigin(origin());
}

Affine Affine::Inverse() const {
  const float area = determinant();
  if (area == 0) return {0, 0, 0, 0, 0, 0};
  const Affine linear{d / area, -b / area, -c / area, a / area};
  return linear.WithOrigin(-linear.MapDirection(origin()));
}

LocalPose Affine::ToPose() const {
  // A mirror is charged to the y axis, which is flipped back before its angle is measured: axes
  // (1, 0) and (0, -1) give y scale -1 and no shear.
  const float mirror = Math::Sign(determinant());
  const float rotation = AngleOf(xAxis());
  return {.x = x,
          .y = y,
          .rotation = rotation,
          .scaleX = xAxis().magnitude(),
          .scaleY = yAxis().magnitude() * mirror,
          .shearY = Math::DeltaAngle(rotation + 90, AngleOf(yAxis() * mirror))};
}

Vector2 DirectionAt(float degrees) {
  const float radians = degrees * Math::kDegToRad;
  return {std::cos(radians), std::sin(radians)};
}

float AngleOf(Vector2 direction) {
  return std::atan2(direction.y, direction.x) * Math::kRadToDeg;
}

}  // namespace kr::skeletal
