#pragma once

#include "base/ref.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/ui/layout/alignment.h"
#include "platform/engine/ui/text/font_style.h"

namespace kr {

class Font;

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
};

}  // namespace kr
