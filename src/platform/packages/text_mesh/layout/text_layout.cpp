/*
 * Turns marked-up text into glyphs with advances, breaks them into lines and places the lines in
 * an area. The constructor shapes and kerns each character once and then breaks the lines, stacked
 * downwards from zero. `Arrange` may break them again at other zooms or after cutting characters
 * off, and only then moves them to their final place. Shaped measures stay unzoomed, so every step
 * that uses them multiplies by the current zoom, and widths by the narrowing as well.
 */
#include "platform/packages/text_mesh/layout/text_layout.h"

#include <cmath>

#include "platform/engine/ui/text/character_rules.h"

namespace kr::text_mesh {
namespace {

/// Keeps a text from wrapping or overflowing at exactly its own preferred size.
constexpr float kTolerance = 0.01f;
constexpr int kZoomSteps = 10;
constexpr int kEvenWidthSteps = 16;
constexpr int kMostCharactersForEllipsis = 16;
constexpr char32_t kEllipsis = 0x2026;
constexpr char32_t kMissingMark = 0x25A1;

/// Spacings are set in hundredths of the text's size.
float SpacingAt(float hundredths, float size) {
  return hundredths * size / 100;
}

// Relies on the order of the enumerators: a remainder of 0, 1 or 2 puts 0, 0.5 or 1 of the spare
// room before the text. A value of 4 leaves 1, which centres it.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  return 0.5f * static_cast<float>(static_cast<unsigned>(alignment) % 3);
}

/// Nothing for a negative or endless allowance.
float Allowance(float setting, float most) {
  return setting > 0 && std::isfinite(setting) ? std::min(setting, most) : 0;
}

float ScaleFor(const GlyphAsset& asset, float size) {
  return size / static_cast<float>(std::max(asset.faceInfo.pointSize, 1));
}

bool FindInFonts(TextLayout::Item& item, const Ref<FontAsset>& first, char32_t codePoint) {
  const Ref<FontAsset> holder =
      SearchFallbacks(first, /*withFallbacks=*/true, [&](FontAsset& font) {
        // Each try overwrites the element, so it is null after a search in which the last font
        // failed too.
        item.element = font.Find(codePoint, /*tryAdding=*/true);
        return item.element != nullptr;
      });
  if (holder) item.font = holder;
  return holder != nullptr;
}

}  // namespace

bool IsInWord(char32_t codePoint) {
  const bool isPunctuation = codePoint >= 0x2000 && codePoint <= 0x303F;
  // From 0xC0 up everything counts except the block from 0x2000 to 0x303F. Below that only ASCII
  // letters, digits, the apostrophe and the hyphen do, so "don't" is one word.
  if (codePoint >= 0xC0) return !isPunctuation;
  return IsAsciiAlphanumeric(codePoint) || codePoint == '\'' || codePoint == '-';
}

TextLayout::TextLayout(const String& text, const LabelSettings& settings, Color color, Rect area)
    : settings_(settings), area_(area) {
  MarkedText marked = ParseMarkup(text, settings_, color);
  links_ = std::move(marked.links);
  // A line feed gets no glyph, but still takes the ascent and descent of the look outside all
  // tags.
  blank_ = Shape({'\n', 0, 0, marked.plain, nullptr, -1});
  items_.reserve(marked.characters.size());
  for (MarkedCharacter& character : marked.characters)
    items_.push_back(Shape(std::move(character)));
  // Kerning changes the advances that line breaking adds up, so it has to come first.
  if (settings_.kerning) Kern();
  Break();
}

Vector2 TextLayout::size() const {
  float width = 0;
  for (const LineInfo& line : lines_)
    width = std::max(width, line.extents.max.x - line.extents.min.x);
  // The height runs from the first line's top to the last line's bottom. That holds while the
  // lines form one stack; pages are later moved separately.
  return {width, lines_.front().extents.max.y - lines_.back().extents.min.y};
}

void TextLayout::Arrange() {
  // The order matters: the zoom decides what overflows, cutting changes the number of characters,
  // and the limits need one entry for each character that is left. Aligning comes last because
  // measuring overflow expects lines that start at (0, 0).
  if (settings_.autoSize && settings_.fontSize > 0) ChooseZoom();
  firstOverflowing_ = FindOverflow();
  const Overflow overflow = settings_.overflow;
  const bool cuts = overflow != Overflow::Show && overflow != Overflow::Pages;
  if (firstOverflowing_ >= 0 && cuts) Truncate();
  FindWithinLimits();
  if (overflow == Overflow::Pages) {
    Paginate();
  } else {
    Align(lines_);
  }
}

TextLayout::Item TextLayout::Shape(MarkedCharacter marked) const {
  Item item;
  item.font = marked.look.font ? marked.look.font : FontAsset::Default();
  item.marked = std::move(marked);
  const char32_t codePoint = item.marked.codePoint;
  // Other control characters go without an element, so they have no advance but still count
  // towards the height of their line.
  if (codePoint >= ' ' || codePoint == '\t') FindGlyph(item);

  const Look& look = item.marked.look;
  const FontAsset& font = *item.font;
  item.scale = ScaleFor(font, look.size);
  item.ascent = font.faceInfo.ascent * item.scale;
  // Measured from the baseline, so usually negative: an ascent of 30 and a line height of 36 give
  // -6.
  item.descent = item.ascent - font.faceInfo.lineHeight * item.scale;
  if (!item.element) return item;

  const Glyph& glyph = *item.element->glyph;
  if (const Ref<SpriteAsset>& sprites = item.marked.spriteAsset) {
    // A sheet without a size of its own has its pictures as tall as the font's ascent.
    item.scale = sprites->faceInfo.pointSize > 0
                     ? ScaleFor(*sprites, look.size)
                     : item.ascent / std::max(glyph.metrics.height, 1.f);
  }
  // For a sprite this builds on the sheet's scale, while ascent and descent stay those of the
  // font.
  item.scale *= item.element->scale * glyph.scale;
  // A typeface that is bold by itself needs no extra room for thickening.
  const bool isThickened = Has(look.emphasis, Emphasis::Bold) && !item.usesOtherTypeface;
  const float spacing = settings_.characterSpacing + font.normalSpacing +
                        (isThickened ? font.boldSpacing : 0) +
                        (IsBlank(codePoint) ? settings_.wordSpacing : 0);
  item.advance = glyph.metrics.advance * item.scale * (codePoint == '\t' ? font.tabSize : 1) +
                 SpacingAt(spacing, look.size);
  return item;
}

// Tries the typeface for the weight and slant, then the font itself, then the sprites, and at last
// the mark for a missing glyph. A sprite that a tag named skips the fonts unless it can't be
// found.
void TextLayout::FindGlyph(Item& item) const {
  MarkedCharacter& marked = item.marked;
  if (!marked.spriteAsset) {
    // A tab borrows the glyph of a space; `Shape` multiplies its advance by the tab size.
    const char32_t codePoint = marked.codePoint == '\t' ? ' ' : marked.codePoint;
    const Emphasis emphasis = marked.look.emphasis;
    const Ref<FontAsset> typeface = item.font->TypefaceFor(
        Has(emphasis, Emphasis::Bold) ? FontWeight::Bold : settings_.fontWeight,
        Has(emphasis, Emphasis::Italic));
    item.usesOtherTypeface = FindInFonts(item, typeface, codePoint);
    if (item.usesOtherTypeface || FindInFonts(item, item.font, codePoint)) return;
    marked.spriteAsset = SpriteAsset::SearchByCodePoint(settings_.spriteAsset, codePoint,
                                                        /*withFallbacks=*/true, marked.spriteIndex);
  }
  if (marked.spriteAsset) item.element = marked.spriteAsset->CharacterAt(marked.spriteIndex);
  if (item.element) return;
  // Later steps tell sprites from letters by this reference, so it must not outlast a failed
  // lookup.
  marked.spriteAsset = nullptr;
  FindInFonts(item, item.font, kMissingMark);
}

void TextLayout::Kern() {
  const auto isLetter = [](const Item& item) { return item.element && !item.marked.spriteAsset; };
  for (size_t i = 1; i < items_.size(); ++i) {
    Item& left = items_[i - 1];
    const Item& right = items_[i];
    if (!isLetter(left) || !isLetter(right) || left.font != right.font) continue;
    const uint32_t leftIndex = left.element->glyph->index;
    const uint32_t rightIndex = right.element->glyph->index;
    // The pair's adjustment goes into the left advance, which moves everything after it. Pairs
    // from two fonts are skipped, as glyph indices mean something only within one font.
    left.advance += left.scale * left.font->Kerning(leftIndex, rightIndex);
    if (left.font->IgnoresSpacing(leftIndex, rightIndex))
      left.advance -= SpacingAt(settings_.characterSpacing, left.marked.look.size);
  }
}

void TextLayout::Break() {
  std::vector<MeasuredUnit> units(items_.size());
  // Characters before the first visible one keep their index but have an empty unit, so they take
  // no width.
  for (size_t i = std::max(settings_.firstVisibleCharacter, 0); i < items_.size(); ++i) {
    units[i] = {items_[i].marked.codePoint, items_[i].advance * zoom_ * narrowing_};
  }

  lines_.clear();
  float top = 0;
  for (const BrokenLine& line : BreakLines(units, WrapWidth(units))) {
    const bool isEmpty = line.begin == line.end;
    float ascent = isEmpty ? blank_.ascent : 0;
    float descent = isEmpty ? blank_.descent : 0;
    float pen = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
      ascent = std::max(ascent, items_[i].ascent);
      descent = std::min(descent, items_[i].descent);
      items_[i].penStart = settings_.rightToLeft ? line.width - pen - units[i].advance : pen;
      pen += units[i].advance;
    }
    const float baseline = top - ascent * zoom_;
    const float bottom = baseline + descent * zoom_;
    lines_.push_back({static_cast<int>(line.begin),
                      static_cast<int>(line.end - line.begin),
                      0,
                      baseline,
                      {{0, bottom}, {line.width, top}}});
    const bool endsParagraph = !isEmpty && units[line.end - 1].character == '\n';
    // Y grows upwards, so the next top lies below this bottom by the spacing. Tightening reduces
    // the spacing, and a line feed at the end adds the paragraph's.
    top = bottom -
          (settings_.lineSpacing - tightening_ + (endsParagraph ? settings_.paragraphSpacing : 0)) *
              hundredth();
  }
}

float TextLayout::WrapWidth(std::span<const MeasuredUnit> units) const {
  if (!settings_.wrap) return Math::kInfinity;
  const float widest = area_.width + kTolerance;
  const float ratio = std::clamp(settings_.wrapRatio, 0.f, 1.f);
  // Written so that a ratio that is not a number also ends here. An endless width has no middle to
  // search from.
  if (!(ratio > 0) || !std::isfinite(widest)) return widest;
  // The narrowest width that needs no more lines than the widest makes the lines most even.
  const size_t lineCount = BreakLines(units, widest).size();
  float keeps = widest;
  float adds = 0;
  for (int step = 0; step < kEvenWidthSteps; ++step) {
    // A width that keeps the line count becomes the new upper bound, one that adds lines the
    // lower. Sixteen halvings bring 800 units down to about 0.01.
    const float middle = (keeps + adds) / 2;
    (BreakLines(units, middle).size() == lineCount ? keeps : adds) = middle;
  }
  // If 200 is the widest and 120 still keeps the line count, a ratio of 0.5 wraps at 160.
  return widest - (widest - keeps) * ratio;
}

int TextLayout::FindOverflow() const {
  for (const LineInfo& line : lines_) {
    // The stack starts at 0 and runs downwards, so the negated bottom is the height used so far.
    if (line.characterCount > 0 && -line.extents.min.y > area_.height + kTolerance)
      return line.firstCharacter;
    if (line.extents.max.x <= area_.width + kTolerance) continue;
    float width = 0;
    for (int i = std::max(line.firstCharacter, settings_.firstVisibleCharacter);
         i < line.firstCharacter + line.characterCount; ++i) {
      width += items_[i].advance * zoom_ * narrowing_;
      // Blanks may hang over the edge. If nothing else does, the search goes on with the next
      // line.
      if (width > area_.width + kTolerance && !IsBlank(items_[i].marked.codePoint)) return i;
    }
  }
  return -1;
}

// Leaves the layout broken at the tried size, so the last call decides what stays. With an
// allowance of 20 and `adjusted` at 0.5, widths shrink to 1 - 0.5 * 20 / 100 = 0.9.
bool TextLayout::FitsAt(float size, float adjusted) {
  zoom_ = size / settings_.fontSize;
  narrowing_ = 1 - adjusted * Allowance(settings_.characterWidthAdjustment, 100) / 100;
  tightening_ = adjusted * Allowance(settings_.lineSpacingAdjustment, Math::kInfinity);
  Break();
  return FindOverflow() < 0;
}

void TextLayout::ChooseZoom() {
  const float largest = settings_.maxFontSize;
  if (FitsAt(largest, 0)) return;
  if (FitsAt(largest, 1)) {
    float loose = 0;
    float tight = 1;
    for (int step = 0; step < kZoomSteps; ++step) {
      const float middle = (loose + tight) / 2;
      (FitsAt(largest, middle) ? tight : loose) = middle;
    }
    // The last try of the search may have been one that didn't fit, so the best one is set again.
    FitsAt(largest, tight);
    return;
  }
  float fitting = settings_.minFontSize;
  float tooLarge = largest;
  for (int step = 0; step < kZoomSteps; ++step) {
    const float middle = (fitting + tooLarge) / 2;
    (FitsAt(middle, 1) ? fitting : tooLarge) = middle;
  }
  // If even the smallest size is too large, the text stays at that size and the overflow is left
  // to `Arrange`.
  FitsAt(fitting, 1);
}

void TextLayout::Truncate() {
  isTruncated_ = true;
  // Copied before the cut destroys it, so that the ellipsis takes over the look found there.
  MarkedCharacter mark = items_[firstOverflowing_].marked;
  items_.resize(firstOverflowing_);
  while (!items_.empty() && IsBlank(items_.back().marked.codePoint)) items_.pop_back();

  if (settings_.overflow == Overflow::Ellipsis) {
    mark.codePoint = kEllipsis;
    mark.spriteAsset = nullptr;
    const Item ellipsis = Shape(mark);
    for (int given = 0; given < kMostCharactersForEllipsis && !items_.empty(); ++given) {
      items_.push_back(ellipsis);
      Break();
      if (FindOverflow() < 0) return;
      // Takes off the ellipsis and the character before it, then tries again with one character
      // fewer. If that uses up the tries or the text, the cut stands without an ellipsis.
      items_.resize(items_.size() - 2);
    }
  }
  Break();
}

void TextLayout::FindWithinLimits() {
  withinLimits_.assign(items_.size(), false);
  int words = 0;
  bool wasInWord = false;
  for (int line = 0; line < std::ssize(lines_); ++line) {
    const LineInfo& info = lines_[line];
    for (int i = info.firstCharacter; i < info.firstCharacter + info.characterCount; ++i) {
      const MarkedCharacter& marked = items_[i].marked;
      const bool isInWord = IsInWord(marked.codePoint) && !marked.spriteAsset;
      // A word counts from its first character, so with a limit of one word "Hi you" shows "Hi"
      // and the space, and stops at the "y".
      words += isInWord && !wasInWord;
      wasInWord = isInWord;
      withinLimits_[i] = i >= settings_.firstVisibleCharacter &&
                         i < settings_.maxVisibleCharacters && words <= settings_.maxVisibleWords &&
                         line < settings_.maxVisibleLines;
    }
  }
}

void TextLayout::Paginate() {
  int page = 0;
  for (auto first = lines_.begin(); first != lines_.end(); ++page) {
    const float lowest = first->extents.max.y - area_.height - kTolerance;
    // The search starts at the second line, so a line taller than the area still gets a page and
    // the loop moves on. For an area 100 high and a page that starts at -250, a line that reaches
    // down to -360 opens the next page.
    const auto end = std::find_if(
        first + 1, lines_.end(), [&](const LineInfo& line) { return line.extents.min.y < lowest; });
    for (auto line = first; line != end; ++line) line->page = page;
    // Moves only this page's lines; the next page is still measured in the unmoved stack.
    Align({first, end});
    first = end;
  }
}

float TextLayout::LowestVisible(std::span<const LineInfo> page) const {
  float lowest = Math::kInfinity;
  for (const LineInfo& line : page) {
    for (int i = line.firstCharacter; i < line.firstCharacter + line.characterCount; ++i) {
      if (withinLimits_[i]) lowest = std::min(lowest, line.baseline + items_[i].descent * zoom_);
    }
  }
  return lowest;
}

void TextLayout::Align(std::span<LineInfo> page) {
  const float top = page.front().extents.max.y;
  // The text may end at the descender of its last shown character rather than of its last line,
  // so that text that is revealed bit by bit grows from the bottom.
  const float lowestVisible =
      settings_.alignsToVisibleDescender ? LowestVisible(page) : Math::kInfinity;
  const float bottom = std::isfinite(lowestVisible) ? lowestVisible : page.back().extents.min.y;
  const float spareHeight = area_.height - (top - bottom);
  // For an area from 0 to 100 and text from 0 down to -40, 60 are spare. Centred, the rise is 100
  // - 30 - 0 = 70, and the text spans 70 to 30. If the text is too tall the spare height is
  // negative, and it sticks out equally at both ends.
  const float rise = area_.yMax() - spareHeight * ShareBefore(settings_.verticalAlignment) - top;
  for (LineInfo& line : page) {
    const float spareWidth = area_.width - line.extents.max.x;
    const Vector2 shift{area_.x + spareWidth * ShareBefore(settings_.horizontalAlignment), rise};
    line.baseline += rise;
    line.extents = {line.extents.min + shift, line.extents.max + shift};
    for (int i = 0; i < line.characterCount; ++i)
      items_[line.firstCharacter + i].penStart += shift.x;
  }
}

}  // namespace kr::text_mesh
