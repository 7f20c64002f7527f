#pragma once

#include "base/ref.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"

namespace kr::skeletal {

/// A rectangle of an atlas page in texture coordinates, from its top left corner (u, v) to its
/// bottom right (u2, v2).
struct PageArea {
  float u = 0;
  float v = 0;
  float u2 = 0;
  float v2 = 0;
  /// The image lies on the page after a clockwise quarter turn.
  bool rotated = false;

  /// The texture coordinates of a point of the image, whose top left is (0, 0).
  constexpr Vector2 Locate(Vector2 point) const {
    if (rotated) point = {1 - point.y, point.x};
    return {Math::LerpUnclamped(u, u2, point.x), Math::LerpUnclamped(v, v2, point.y)};
  }
};

/// The image that an attachment draws. Packing trims an image's empty margins; the sizes say, in
/// pixels from the top left, which part of it was kept.
struct AttachmentImage {
  Color tint = Color::white();
  String path;
  /// What gives the material to draw with: an atlas region, or a material itself.
  Ref<Object> rendererObject;
  float offsetX = 0;
  float offsetY = 0;
  float width = 0;
  float height = 0;
  float untrimmedWidth = 0;
  float untrimmedHeight = 0;

  /// Maps the unit square of the kept part into that of the whole image.
  constexpr Vector2 KeptToWhole(Vector2 point) const {
    if (!hasSizes()) return point;
    return {(offsetX + point.x * width) / untrimmedWidth,
            (offsetY + point.y * height) / untrimmedHeight};
  }

  constexpr Vector2 WholeToKept(Vector2 point) const {
    if (!hasSizes()) return point;
    return {(point.x * untrimmedWidth - offsetX) / width,
            (point.y * untrimmedHeight - offsetY) / height};
  }

 private:
  constexpr bool hasSizes() const {
    return width > 0 && height > 0 && untrimmedWidth > 0 && untrimmedHeight > 0;
  }
};

}  // namespace kr::skeletal
