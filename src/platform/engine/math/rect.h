/*
 * Describes axis-aligned rectangles in floats and in whole numbers, both stored as a corner and a
 * size. The high edges are computed on each call, so changing `x` or `y` moves a rectangle without
 * resizing it. Sizes are not checked: a negative one is kept as it is, and such a rectangle
 * contains no point.
 */
#pragma once

#include "platform/engine/math/vector2.h"

namespace kr {

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Rect", Module::Engine);
  static void Reflect(MemberTable& members);

  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  /// Those left out are 0. Not an aggregate, since clang 14 makes none from parentheses.
  constexpr Rect(float x, float y = 0, float width = 0, float height = 0)
      : x(x), y(y), width(width), height(height) {}

  static constexpr Rect zero() { return {}; }
  // Turns edges into a size: edges 2, 3, 5, 7 give a corner of (2, 3), a width of 3 and a height
  // of 4.
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }
  static constexpr Rect From(Vector2 position, Vector2 size) {
    return {position.x, position.y, size.x, size.y};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 min() const { return position(); }
  constexpr Vector2 max() const { return position() + size(); }
  constexpr Vector2 center() const { return position() + size() / 2; }

  /// The low edges are inside, the high edges are not.
  constexpr bool Contains(Vector2 point) const {
    // With x 0 and width 10, 0 is inside and 10 is not, so rectangles laid side by side do not
    // both claim a point on their shared edge.
    return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
  }
  // The comparisons are strict, so rectangles that merely touch do not overlap.
  constexpr bool Overlaps(Rect other) const {
    return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
  }

  constexpr bool operator==(const Rect&) const = default;
};

/// A rectangle of whole cells or pixels.
struct RectInt {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.RectInt", Module::Engine);
  static void Reflect(MemberTable& members);

  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr int xMin() const { return x; }
  constexpr int yMin() const { return y; }
  // One past the last column: x 2 and width 3 cover columns 2, 3 and 4, and this gives 5.
  constexpr int xMax() const { return x + width; }
  constexpr int yMax() const { return y + height; }

  constexpr bool Contains(Vector2Int cell) const {
    return cell.x >= x && cell.x < xMax() && cell.y >= y && cell.y < yMax();
  }

  constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace kr
