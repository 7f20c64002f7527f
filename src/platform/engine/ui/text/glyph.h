#pragma once

#include "base/type_of.h"

namespace kr {

/// The size of a glyph and its place beside the pen, in pixels.
struct GlyphMetrics {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Text.GlyphMetrics", Module::Engine);
  static void Reflect(MemberTable& members);
  bool operator==(const GlyphMetrics&) const = default;

  float width = 0;
  float height = 0;
  /// From the pen to the left edge.
  float bearingX = 0;
  /// From the baseline up to the top edge.
  float bearingY = 0;
  float advance = 0;
};

/// Where a glyph lies in an atlas, in pixels from its bottom left corner.
struct GlyphRect {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Text.GlyphRect", Module::Engine);
  static void Reflect(MemberTable& members);
  bool operator==(const GlyphRect&) const = default;

  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// One shape of a font, as it was put into an atlas.
class Glyph : public Extends<Glyph> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Text.Glyph", Module::Engine);
  static void Reflect(MemberTable& members);

  Glyph() = default;
  Glyph(uint32_t index, GlyphMetrics metrics, GlyphRect rect, float scale = 1, int atlasIndex = 0)
      : index(index), metrics(metrics), rect(rect), scale(scale), atlasIndex(atlasIndex) {}

  /// Whether the two have the same index, measures, place, scale and atlas.
  bool Compare(const Glyph& other) const {
    return index == other.index && metrics == other.metrics && rect == other.rect &&
           scale == other.scale && atlasIndex == other.atlasIndex;
  }

  /// Its number in the font file.
  uint32_t index = 0;
  GlyphMetrics metrics;
  GlyphRect rect;
  float scale = 1;
  int atlasIndex = 0;
};

}  // namespace kr
