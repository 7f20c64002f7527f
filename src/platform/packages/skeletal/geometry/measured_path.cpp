/*
 * Flattens cubic curves into short straight pieces and walks them by distance. Trace fills the
 * corners and the running distances in step, and PlaceAt searches the distances for a piece and
 * goes along it. So Trace must succeed before PlaceAt or length is called.
 */
#include "platform/packages/skeletal/geometry/measured_path.h"

#include <algorithm>

#include "base/exception.h"

namespace kr::skeletal {
namespace {

constexpr int kStepsPerCurve = 16;

Vector2 PointOnCurve(Vector2 start, Vector2 handle1, Vector2 handle2, Vector2 end, float t) {
  const float rest = 1 - t;
  return start * (rest * rest * rest) + handle1 * (3 * rest * rest * t) +
         handle2 * (3 * rest * t * t) + end * (t * t * t);
}

}  // namespace

void MeasuredPath::Trace(std::span<const Vector2> points, bool closed) {
  // A closed path counts its first knot again: 6 points count as 7 and make two curves.
  const size_t count = points.size() + closed;
  if (count < 4) throw InvalidOperationException("The path has too few points for a curve.");

  closed_ = closed;
  corners_.assign(1, points[0]);
  distances_.assign(1, 0);
  for (size_t first = 0; first + 3 < count; first += 3) {
    const Vector2 end = points[(first + 3) % points.size()];
    for (float step = 1; step <= kStepsPerCurve; ++step) {
      const Vector2 corner = PointOnCurve(points[first], points[first + 1], points[first + 2], end,
                                          step / kStepsPerCurve);
      distances_.push_back(length() + Vector2::Distance(corners_.back(), corner));
      corners_.push_back(corner);
    }
  }
}

MeasuredPath::Place MeasuredPath::PlaceAt(float distance) const {
  if (closed_ && length() > 0) distance = Math::Repeat(distance, length());

  // Both end entries stay out of the search, so a piece is always found: with distances 0, 5 and
  // 10, a distance of 12 lands 7 past the start of the last piece.
  const auto end = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
  const size_t start = end - distances_.begin() - 1;
  const Vector2 tangent = (corners_[start + 1] - corners_[start]).normalized();
  return {corners_[start] + tangent * (distance - distances_[start]), tangent};
}

}  // namespace kr::skeletal
