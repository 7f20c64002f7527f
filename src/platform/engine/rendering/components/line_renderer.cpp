/*
 * Keeps the positions of a line, thins them out on request and hands them over as world points.
 * Simplify works on a copy with KeepFarthest and stores what remains through SetPositions, while
 * WorldPoints leaves the stored positions as they are.
 */
#include "platform/engine/rendering/components/line_renderer.h"

#include "base/members.h"
#include "platform/engine/math/math.h"
#include "platform/engine/scene/transform.h"

namespace kr {

void LineRenderer::Reflect(MemberTable& members) {
  ReflectStrip(members);
  members.Field<&LineRenderer::positions_>("positions");
  members.Field<&LineRenderer::useWorldSpace>("useWorldSpace");
  members.Field<&LineRenderer::loop>("loop");
}

void LineRenderer::setPositionCount(int count) {
  const auto resized = Array<Vector3>::OfLength(count);
  // The old array is still read here, so it is replaced only after the copy.
  for (int i = 0; i < count && i < positionCount(); ++i) resized[i] = positions_[i];
  positions_ = resized;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  positions_ = Array<Vector3>::Of(positions);
}

namespace {

float DistanceToLine(Vector3 point, Vector3 from, Vector3 to) {
  const Vector3 along = to - from;
  const float length = along.sqrMagnitude();
  if (length == 0) return Vector3::Distance(point, from);
  // The clamp measures to the piece between the ends, not to the endless line. For a piece from
  // (0, 0) to (4, 0), the point (6, 0) has a share of 1.5, cut to 1, and a distance of 2.
  const float share = Math::Clamp01(Vector3::Dot(point - from, along) / length);
  return Vector3::Distance(point, from + along * share);
}

/// Marks the points to keep between `first` and `last`, which are kept.
void KeepFarthest(std::span<const Vector3> points, size_t first, size_t last, float tolerance,
                  std::vector<bool>& kept) {
  // An explicit stack, since a long line would otherwise recurse as deep as it has points.
  std::vector<std::pair<size_t, size_t>> spans = {{first, last}};
  while (!spans.empty()) {
    const auto [from, to] = spans.back();
    spans.pop_back();
    // Starting below 0 lets a point right on the line be chosen, so `at` stays at `from` only if
    // nothing lies between.
    float farthest = -1;
    size_t at = from;
    for (size_t i = from + 1; i < to; ++i) {
      const float distance = DistanceToLine(points[i], points[from], points[to]);
      if (distance > farthest) {
        farthest = distance;
        at = i;
      }
    }
    if (at == from || !(farthest > tolerance)) continue;
    kept[at] = true;
    // Both halves are shorter than the span, so the loop ends. For (0, 0), (1, 1), (2, 2), (4, 0)
    // and a tolerance of 0.5, the third point is kept at distance 2, and then the second is
    // dropped at distance 0.
    spans.push_back({from, at});
    spans.push_back({at, to});
  }
}

}  // namespace

void LineRenderer::Simplify(float tolerance) {
  const int count = positionCount();
  if (count < 3) return;
  const std::vector<Vector3> points = positions_.ToVector();
  std::vector<bool> kept(points.size());
  kept.front() = kept.back() = true;
  KeepFarthest(points, 0, points.size() - 1, tolerance, kept);
  std::vector<Vector3> simpler;
  for (size_t i = 0; i < points.size(); ++i) {
    if (kept[i]) simpler.push_back(points[i]);
  }
  SetPositions(simpler);
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
  if (positionCount() == 0) return {};
  std::vector<Vector3> points = positions_.ToVector();
  if (!useWorldSpace) {
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    for (Vector3& point : points) point = toWorld.MultiplyPoint3x4(point);
  }
  // The closing point is added after the conversion, so it equals the converted first one. The
  // early return for no positions keeps front() valid.
  if (loop) points.push_back(points.front());
  return points;
}

}  // namespace kr
