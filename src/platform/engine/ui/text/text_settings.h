#pragma once

#include "base/ref.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/ui/layout/alignment.h"
#include "platform/engine/ui/text/font_style.h"

namespace kr {

class Font;

/// What becomes of a line wider than the area, and of lines below it.
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

constexpr TypeDecl DeclareType(HorizontalWrapMode) {
  return DeclareEnum("Engine.HorizontalWrapMode", Module::Engine);
}
constexpr TypeDecl DeclareType(VerticalWrapMode) {
  return DeclareEnum("Engine.VerticalWrapMode", Module::Engine);
}

/// All that decides how a text is laid out.
struct TextSettings {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.TextSettings", Module::Engine);
  bool operator==(const TextSettings&) const = default;

  /// Null for the default font.
  Ref<Font> font;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  Color color{1, 1, 1, 1};
  /// A multiple of the font's line height.
  float lineSpacing = 1;
  Alignment alignment = Alignment::TopLeft;
  /// Whether lines break at the width of the area.
  bool wrap = true;
  /// Whether lines below the area are left out. The first line always stays.
  bool truncate = false;
  Rect area;
  /// Screen pixels to a unit of the area; glyphs are rasterised for it, so they stay sharp.
  float pixelsPerUnit = 1;
  /// Whether the text takes the largest size from `resizeTextMinSize` to `resizeTextMaxSize` at
  /// which it fits the area, in place of `fontSize`; at the smallest it may still not fit.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // The same settings seen another way: the area as its size and the share of it that lies left
  // of and below the origin, and the wrapping as modes.
  Vector2 generationExtents() const { return area.size(); }
  void setGenerationExtents(Vector2 extents) {
    area = Rect::From(-Vector2::Scale(extents, pivot()), extents);
  }
  Vector2 pivot() const {
    return {area.width != 0 ? -area.x / area.width : 0,
            area.height != 0 ? -area.y / area.height : 0};
  }
  void setPivot(Vector2 pivot) {
    area.x = -area.width * pivot.x;
    area.y = -area.height * pivot.y;
  }
  HorizontalWrapMode horizontalOverflow() const {
    return wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
  }
  void setHorizontalOverflow(HorizontalWrapMode mode) { wrap = mode == HorizontalWrapMode::Wrap; }
  VerticalWrapMode verticalOverflow() const {
    return truncate ? VerticalWrapMode::Truncate : VerticalWrapMode::Overflow;
  }
  void setVerticalOverflow(VerticalWrapMode mode) { truncate = mode == VerticalWrapMode::Truncate; }
};

}  // namespace kr
