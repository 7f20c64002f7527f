/*
 * Cuts textured triangles down to the inside of an outline. SetOutline turns the outline into
 * convex, counter-clockwise parts, which Cut then applies one at a time, trimming the triangle
 * along each edge of a part. The work buffers belong to the shape and are reused from call to
 * call.
 */
#include "platform/packages/skeletal/geometry/clip_shape.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/exception.h"
#include "platform/packages/skeletal/geometry/affine.h"

namespace kr::skeletal {
namespace {

using Triangle = std::array<Vector2, 3>;

Triangle CornerAt(std::span<const Vector2> outline, size_t index) {
  const size_t count = outline.size();
  return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

// Positive to the left of the line, 0 on it: from (0, 0) to (2, 0), the point (1, 1) gives 2.
float SideOf(Vector2 from, Vector2 to, Vector2 point) {
  return Cross(to - from, point - from);
}

bool TurnsRight(const Triangle& corner) {
  return SideOf(corner[0], corner[1], corner[2]) < 0;
}

// The sum is twice the signed area.
bool IsClockwise(std::span<const Vector2> outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  }
  return area < 0;
}

bool IsConvex(std::span<const Vector2> outline) {
  for (size_t i = 0; i < outline.size(); ++i) {
    if (TurnsRight(CornerAt(outline, i))) return false;
  }
  return true;
}

/// Whether the corner can be cut off without taking any other point of the outline with it.
bool IsEar(const Triangle& corner, std::span<const Vector2> outline) {
  const auto inside = [&](Vector2 point) {
    const auto [a, b, c] = corner;
    // Compared by value, so a repeat of one of the corner's own points does not block the ear.
    if (std::find(corner.begin(), corner.end(), point) != corner.end()) return false;
    return SideOf(a, b, point) >= 0 && SideOf(b, c, point) >= 0 && SideOf(c, a, point) >= 0;
  };
  return !TurnsRight(corner) && std::none_of(outline.begin(), outline.end(), inside);
}

}  // namespace

void ClipShape::CheckCorners(size_t count) {
  if (count > kMostCorners) {
    throw InvalidDataException(
        fmt::format("A clipping outline has at most {} corners.", kMostCorners));
  }
}

void ClipShape::SetOutline(std::span<const Vector2> outline) {
  // Cleared before the checks, so an outline that is refused or too short leaves nothing to cut
  // against.
  convexParts_.clear();
  CheckCorners(outline.size());
  if (outline.size() < 3) return;

  std::vector<Vector2> points(outline.begin(), outline.end());
  // The tests for corners and sides below all take the inside to be on the left.
  if (IsClockwise(points)) std::reverse(points.begin(), points.end());
  if (IsConvex(points)) {
    convexParts_.push_back(std::move(points));
  } else {
    SplitIntoTriangles(std::move(points));
  }
}

// Every ear removes one point, so five corners split fully into three triangles.
void ClipShape::SplitIntoTriangles(std::vector<Vector2> outline) {
  while (outline.size() >= 3) {
    size_t ear = 0;
    while (ear < outline.size() && !IsEar(CornerAt(outline, ear), outline)) ++ear;
    if (ear == outline.size()) return;  // The outline crosses itself.

    const Triangle corner = CornerAt(outline, ear);
    convexParts_.emplace_back(corner.begin(), corner.end());
    outline.erase(outline.begin() + ear);
  }
}

// The span given to `emit` views piece_, which the next part overwrites; a receiver that keeps the
// corners must copy them.
void ClipShape::Cut(const std::array<Corner, 3>& triangle,
                    FunctionRef<void(std::span<const Corner>)> emit) {
  for (const std::vector<Vector2>& part : convexParts_) {
    piece_.assign(triangle.begin(), triangle.end());
    for (size_t i = 0; i < part.size() && !piece_.empty(); ++i) {
      const Vector2 next = part[(i + 1) % part.size()];
      KeepLeftOf(part[i], next);
    }
    if (piece_.size() >= 3) emit(piece_);
  }
}

void ClipShape::KeepLeftOf(Vector2 from, Vector2 to) {
  uncut_.swap(piece_);
  piece_.clear();
  for (size_t i = 0; i < uncut_.size(); ++i) {
    const Corner& start = uncut_[i];
    const Corner& end = uncut_[(i + 1) % uncut_.size()];
    const float startSide = SideOf(from, to, start.position);
    const float endSide = SideOf(from, to, end.position);
    if (startSide >= 0) piece_.push_back(start);
    // Strictly below zero, so a corner lying on the line is not added twice and the divisor cannot
    // be zero. Sides 3 and -1 give t = 0.75, used for position and uv alike to keep the image in
    // place.
    if (startSide * endSide < 0) {
      const float t = startSide / (startSide - endSide);
      piece_.push_back({Vector2::LerpUnclamped(start.position, end.position, t),
                        Vector2::LerpUnclamped(start.uv, end.uv, t)});
    }
  }
}

}  // namespace kr::skeletal
