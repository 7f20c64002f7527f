#pragma once

#include "platform/engine/rendering/components/strip_renderer.h"

namespace kr {

/// A band through the positions that it is given.
class LineRenderer : public Extends<LineRenderer, StripRenderer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.LineRenderer", Module::Engine);
  static void Reflect(MemberTable& members);

  int positionCount() const { return positions_ ? positions_.length() : 0; }
  /// Keeps the positions that still fit.
  void setPositionCount(int count);
  Vector3 GetPosition(int index) const { return positions_[index]; }
  void SetPosition(int index, Vector3 position) { positions_[index] = position; }
  /// Also sets their count.
  void SetPositions(std::span<const Vector3> positions);
  /// Drops the points that lie closer than `tolerance` to the line through those kept around
  /// them. The first and the last stay.
  void Simplify(float tolerance);

  bool useWorldSpace = true;
  bool loop = false;

 private:
  std::vector<Vector3> WorldPoints() const override;

  Array<Vector3> positions_ = Array<Vector3>::OfLength(2);
};

}  // namespace kr
