/*
 * Lays out text as quads, with a position for each character and line. Populate leads to Generate,
 * which returns early if nothing has changed, settles the font size in Fitted, and has Paragraphs
 * measure and break the text before it fills the buffers. Paragraphs works in whole-size font
 * pixels, and results are divided by its `pixelsPerUnit` to return to the caller's units. The
 * getters and hit tests only read the buffers, while the preferred sizes measure afresh.
 */
#include "platform/engine/ui/text/text_generator.h"

#include <algorithm>
#include <cmath>

#include "base/arithmetic.h"
#include "platform/engine/ui/text/font.h"
#include "platform/engine/ui/text/line_breaking.h"

namespace kr {
namespace {

constexpr float kSpacesToATab = 4;
/// Keeps a text from wrapping at exactly its own preferred width.
constexpr float kWidthTolerance = 0.01f;

Ref<Font> FontOf(const TextSettings& settings) {
  return settings.font ? settings.font : Font::Default();
}

/// A text measured and broken into lines, in pixels.
struct Paragraphs {
  Paragraphs(const String& text, const TextSettings& settings)
      : font(FontOf(settings)), style(settings.fontStyle) {
    const int fontSize = std::max(settings.fontSize, 1);
    size =
        std::clamp(ToInt(std::round(fontSize * settings.pixelsPerUnit)), 1, FontFace::kLargestSize);
    // Recomputed from the rounded size, so that dividing by it restores the size asked for: 13 at
    // 1.25 gives 16 pixels, hence 16 / 13 and not 1.25.
    pixelsPerUnit = static_cast<float>(size) / fontSize;
    face = font->GetFaceInfo(size);
    lineStep = face.lineHeight * settings.lineSpacing;
    Measure(text.ToUtf16());
    const float widest = settings.area.width * pixelsPerUnit + kWidthTolerance;
    // An infinite width leaves newlines as the only breaks.
    lines = BreakLines(units, settings.wrap ? widest : INFINITY);
  }

  // Line spacing counts only between lines: with a height of 20 and spacing of 1.5, three lines
  // take 20 + 2 * 30 = 80. Needs a count of at least 1.
  float HeightOf(size_t lineCount) const { return face.lineHeight + lineStep * (lineCount - 1); }

  // Fills one entry per UTF-16 unit, so indices match the text. A surrogate pair has its character
  // and advance on the first unit, and the second keeps 0. Kerning is added to the unit just
  // before the current glyph, and a newline or control character interrupts it.
  void Measure(std::u16string_view text) {
    units.resize(text.size());
    uint32_t previousGlyph = 0;
    for (size_t at = 0; at < text.size();) {
      const size_t start = at;
      MeasuredUnit& unit = units[start];
      unit.character = TakeCharacter(text, at);
      if (unit.character < ' ' && !IsBlank(unit.character)) unit.character = 0;
      if (unit.character == 0 || unit.character == '\n') {
        previousGlyph = 0;
        continue;
      }
      const bool isTab = unit.character == '\t';
      const Glyph& glyph = font->GlyphOf(isTab ? ' ' : unit.character, size, style);
      unit.advance = glyph.metrics.advance * (isTab ? kSpacesToATab : 1);
      if (previousGlyph)
        units[start - 1].advance += font->face().Kerning(previousGlyph, glyph.index, size);
      previousGlyph = glyph.index;
    }
  }

  // Drops lines from the end, but keeps the first even if it is too tall itself.
  void Truncate(float height) {
    while (lines.size() > 1 && HeightOf(lines.size()) > height) lines.pop_back();
  }

  // `pen` is on the baseline, in pixels. Glyphs without pixels add no quad, so the vertex count
  // can be below four per character.
  void AddQuad(char32_t character, Vector2 pen, Color32 color, std::vector<UIVertex>& into) const {
    const Glyph& glyph = font->GlyphOf(character, size, style);
    if (glyph.rect.width == 0) return;
    const GlyphMetrics& metrics = glyph.metrics;
    const Rect bounds{(pen.x + metrics.bearingX) / pixelsPerUnit,
                      (pen.y + metrics.bearingY - metrics.height) / pixelsPerUnit,
                      metrics.width / pixelsPerUnit, metrics.height / pixelsPerUnit};
    const auto corners = QuadOf(bounds, font->UvOf(glyph), color);
    into.insert(into.end(), corners.begin(), corners.end());
  }

  Ref<Font> font;
  FontStyle style;
  int size;
  float pixelsPerUnit;
  FaceInfo face;
  float lineStep;
  /// One for each UTF-16 unit. The second of a pair, like a control character, is 0.
  std::vector<MeasuredUnit> units;
  std::vector<BrokenLine> lines;
};

/// The settings with the font size at which the text fits, where they ask for one.
TextSettings Fitted(const String& text, TextSettings settings) {
  if (!settings.resizeTextForBestFit) return settings;
  const int smallest = std::max(settings.resizeTextMinSize, 1);
  // Lays out the whole text at a trial size. It overwrites `settings.fontSize`, which is why the
  // result is assigned again after the search.
  const auto fits = [&](int size) {
    settings.fontSize = size;
    const Paragraphs paragraphs(text, settings);
    const float scale = paragraphs.pixelsPerUnit;
    const float widest = std::ranges::max(paragraphs.lines, {}, &BrokenLine::width).width;
    return widest <= settings.area.width * scale + kWidthTolerance &&
           paragraphs.HeightOf(paragraphs.lines.size()) <= settings.area.height * scale;
  };
  // Text grows with its size, so the largest size that fits is found by halving.
  int low = smallest;
  int high = std::max(settings.resizeTextMaxSize, smallest);
  while (low < high) {
    // Rounds up, or `low = middle` would never advance once the two are neighbours. From 10 to 40
    // it tries 25; if that fits, 33 comes next. If no size fits, the smallest is left, without a
    // trial of its own.
    const int middle = low + (high - low + 1) / 2;
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  settings.fontSize = low;
  return settings;
}

// Refills the caller's list in place, so others who hold it see the new items.
template <class T>
void Replace(List<T>& list, const std::vector<T>& items) {
  list.Clear();
  for (const T& item : items) list.Add(item);
}

}  // namespace

TextGenerator::TextGenerator(int characters) {
  // A script's count is only a hint, so a huge one reserves no more than this; longer text
  // still grows the buffers as it needs.
  constexpr int kMostReserved = 1 << 14;
  const size_t reserved = std::clamp(characters, 0, kMostReserved);
  vertices_.reserve(4 * reserved);
  // One more than the characters, for the closing entry that Generate adds.
  characters_.reserve(reserved + 1);
}

bool TextGenerator::Populate(const String& text, const TextSettings& settings) {
  // A reference that holds an object but tests false is refused; an empty one passes, and FontOf
  // picks the default font.
  if (settings.font.object() && !settings.font) return false;
  Generate(text, settings);
  return true;
}

bool TextGenerator::IsCurrent(const String& text, const TextSettings& settings) const {
  return text == text_ && settings == settings_ &&
         atlasVersion_ == FontOf(settings)->atlasVersion();
}

Rect TextGenerator::rectExtents() const {
  if (vertices_.empty()) return {};
  // Starts from a real vertex, since starting from zero would stretch the area to the origin.
  Vector2 low{vertices_[0].position.x, vertices_[0].position.y};
  Vector2 high = low;
  for (const UIVertex& vertex : vertices_) {
    low = Vector2{std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
    high = Vector2{std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

void TextGenerator::Generate(const String& text, const TextSettings& asked) {
  if (IsCurrent(text, asked)) return;
  const TextSettings settings = Fitted(text, asked);
  Paragraphs paragraphs(text, settings);
  const float scale = paragraphs.pixelsPerUnit;
  const Rect& area = settings.area;
  if (settings.truncate) paragraphs.Truncate(area.height * scale);

  text_ = text;
  // Keeps the settings as asked, not as fitted, because IsCurrent compares them with the next
  // caller's.
  settings_ = asked;
  fontSizeUsed_ = settings.fontSize;
  // Read before the quads are made. If making them moves glyphs, the stored version is already out
  // of date, and the next Generate lays the text out again.
  atlasVersion_ = paragraphs.font->atlasVersion();
  vertices_.clear();
  characters_.clear();
  lines_.clear();

  // Lines start on whole pixels, or filtering would blur every glyph.
  const float spareHeight = area.height * scale - paragraphs.HeightOf(paragraphs.lines.size());
  float exactTop = area.yMax() * scale - spareHeight * LeadingShare(settings.alignment, 1);
  Vector2 pen;
  for (const BrokenLine& line : paragraphs.lines) {
    const float spareWidth = area.width * scale - line.width;
    pen = {std::round(area.x * scale + spareWidth * LeadingShare(settings.alignment, 0)),
           std::round(exactTop)};
    // Steps from the unrounded top so that rounding does not add up: from 100 with a step of 18.4,
    // lines start at 100, 82 and 63.
    exactTop -= paragraphs.lineStep;
    lines_.push_back({static_cast<int>(line.begin), pen.y / scale,
                      paragraphs.face.lineHeight / scale, line.width / scale});
    for (size_t at = line.begin; at < line.end; ++at) {
      const auto [character, advance] = paragraphs.units[at];
      // Blanks and zero units get an entry too, which keeps indices equal to those of the text.
      characters_.push_back({pen / scale, advance / scale});
      if (character != 0 && !IsBlank(character)) {
        // `pen.y` is the top of the line; the baseline lies one ascent below.
        paragraphs.AddQuad(character, {pen.x, pen.y - paragraphs.face.ascent},
                           Color32::From(settings.color), vertices_);
      }
      pen.x += advance;
    }
  }
  // Marks the position behind the last character.
  characters_.push_back({pen / scale, 0});
}

// Uses `fontSize` as given, without the best-fit search. The buffers stay as they are, though
// measuring may add glyphs to the font's atlas.
float TextGenerator::GetPreferredWidth(const String& text, const TextSettings& settings) const {
  TextSettings unwrapped = settings;
  unwrapped.wrap = false;
  const Paragraphs paragraphs(text, unwrapped);
  return std::ranges::max(paragraphs.lines, {}, &BrokenLine::width).width /
         paragraphs.pixelsPerUnit;
}

// Wraps at the width of the area if asked to, but ignores its height and does not truncate.
float TextGenerator::GetPreferredHeight(const String& text, const TextSettings& settings) const {
  const Paragraphs paragraphs(text, settings);
  return paragraphs.HeightOf(paragraphs.lines.size()) / paragraphs.pixelsPerUnit;
}

void TextGenerator::GetVertices(const ListRef<UIVertex>& into) const {
  Replace(*into, vertices_);
}

void TextGenerator::GetCharacters(const ListRef<UICharacterInfo>& into) const {
  Replace(*into, characters_);
}

void TextGenerator::GetLines(const ListRef<UILineInfo>& into) const {
  Replace(*into, lines_);
}

int TextGenerator::LineOf(int characterIndex) const {
  int line = 0;
  while (line + 1 < lineCount() && lines_[line + 1].firstCharacter <= characterIndex) ++line;
  return line;
}

int TextGenerator::CharacterAt(Vector2 point) const {
  if (lines_.empty()) return 0;
  // y points up, so tops fall from line to line. A point above the text gets the first line, one
  // below it the last.
  int line = 0;
  while (line + 1 < lineCount() && point.y <= lines_[line + 1].top) ++line;

  // Stopping at the line's own last entry keeps a point far to the right from landing on the next
  // line.
  const int last =
      (line + 1 < lineCount() ? lines_[line + 1].firstCharacter : characterCount()) - 1;
  // Moves on once the point is past a character's middle: with one at 10 that is 8 wide, 13 stays
  // on it and 15 goes to the next.
  int at = lines_[line].firstCharacter;
  while (at < last && point.x > characters_[at].position.x + characters_[at].width / 2) ++at;
  return at;
}

}  // namespace kr
