#pragma once

#include "base/type_of.h"
#include "platform/engine/math/rect.h"

namespace kr {

/// Margins or padding around a rectangle whose y runs downwards, in whole pixels.
class RectOffset : public Extends<RectOffset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.RectOffset", Module::Engine);
  static void Reflect(MemberTable& members);

  RectOffset() = default;
  RectOffset(int left, int right, int top, int bottom)
      : left(left), right(right), top(top), bottom(bottom) {}

  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }

  /// The rectangle grown, or shrunk, by these margins.
  Rect Add(Rect rect) const;
  Rect Remove(Rect rect) const;

  String ToString() const override;

  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

}  // namespace kr
