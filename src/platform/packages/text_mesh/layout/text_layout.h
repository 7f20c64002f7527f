#pragma once

#include "platform/engine/ui/text/line_breaking.h"
#include "platform/packages/text_mesh/layout/markup.h"
#include "platform/packages/text_mesh/layout/text_records.h"

namespace kr::text_mesh {

/// Whether a character counts as part of a word.
bool IsInWord(char32_t codePoint);

/// A marked text with a glyph for each character, broken into lines and pages that fit an area.
class TextLayout {
 public:
  /// A character with its glyph. Its measures are for the sizes that the markup gave.
  struct Item {
    MarkedCharacter marked;
    Ref<TextElement> element;
    Ref<FontAsset> font;
    /// Whether that font is one of the weight table's, which needs no thickening or slanting.
    bool usesOtherTypeface = false;
    /// From the pixels of the glyph to the label's units.
    float scale = 0;
    float advance = 0;
    float ascent = 0;
    float descent = 0;
    float penStart = 0;
  };

  /// A side of the area may be infinite.
  TextLayout(const String& text, const LabelSettings& settings, Color color, Rect area);

  /// What the whole text needs.
  Vector2 size() const;
  /// Shrinks or cuts the text as the settings say, and gives everything its place.
  void Arrange();

  const LabelSettings& settings() const { return settings_; }
  const std::vector<Item>& items() const { return items_; }
  const std::vector<LineInfo>& lines() const { return lines_; }
  const std::vector<MarkedText::Link>& links() const { return links_; }
  /// What automatic sizing multiplies all measures by.
  float zoom() const { return zoom_; }
  /// What automatic sizing multiplies all widths by, after the zoom.
  float narrowing() const { return narrowing_; }
  /// Whether the visible character, word and line limits leave a character shown. Pages aside.
  bool isWithinLimits(int index) const { return withinLimits_[index]; }
  /// -1 if all of it fitted.
  int firstOverflowing() const { return firstOverflowing_; }
  bool isTruncated() const { return isTruncated_; }

 private:
  Item Shape(MarkedCharacter marked) const;
  void FindGlyph(Item& item) const;
  void Kern();
  /// Stacks the lines downwards from (0, 0).
  void Break();
  /// Where the lines wrap, for the wrapping ratio.
  float WrapWidth(std::span<const MeasuredUnit> units) const;
  float hundredth() const { return settings_.fontSize * zoom_ / 100; }
  int FindOverflow() const;
  /// Narrows and tightens first, within what the adjustments allow, then shrinks.
  void ChooseZoom();
  /// Gives `adjusted` of the adjustments and returns whether the text then fits.
  bool FitsAt(float size, float adjusted);
  void Truncate();
  void FindWithinLimits();
  void Paginate();
  /// The lowest descender of the characters within the limits, or infinity if there are none.
  float LowestVisible(std::span<const LineInfo> page) const;
  void Align(std::span<LineInfo> page);

  LabelSettings settings_;
  Rect area_;
  std::vector<Item> items_;
  std::vector<MarkedText::Link> links_;
  /// Gives an empty line its height.
  Item blank_;
  std::vector<LineInfo> lines_;
  std::vector<bool> withinLimits_;
  float zoom_ = 1;
  float narrowing_ = 1;
  /// In hundredths of the font size, off the line spacing.
  float tightening_ = 0;
  int firstOverflowing_ = -1;
  bool isTruncated_ = false;
};

}  // namespace kr::text_mesh
