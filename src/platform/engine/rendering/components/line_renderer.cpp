#include "platform/engine/rendering/components/line_renderer.h"

#include "base/members.h"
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
  for (int i = 0; i < count && i < positionCount(); ++i) resized[i] = positions_[i];
  positions_ = resized;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  positions_ = Array<Vector3>::Of(positions);
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
  if (positionCount() == 0) return {};
  std::vector<Vector3> points = positions_.ToVector();
  if (!useWorldSpace) {
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    for (Vector3& point : points) point = toWorld.MultiplyPoint3x4(point);
  }
  if (loop) points.push_back(points.front());
  return points;
}

}  // namespace kr
