/*
 * Blends two texts by counting characters. `Apply` splits both into pieces, skips the beginning
 * they share, and joins the typed part of the end text with either what is left of the old text or
 * random characters. Tags of rich text are pieces of their own, which are kept but not counted.
 */
#include "platform/packages/tweening/plugins/string_plugin.h"

#include "platform/engine/services/random.h"

namespace kr::tweening {

namespace {

/// One character, or one whole tag of rich text.
struct Piece {
  // Borrows from the text that was split, which must outlive the piece.
  std::string_view text;
  bool isTag;
};

std::vector<Piece> Split(std::string_view text, bool richText) {
  std::vector<Piece> pieces;
  while (!text.empty()) {
    // A bracket that is never closed counts as an ordinary character.
    const size_t close = richText && text[0] == '<' ? text.find('>') : text.npos;
    const bool isTag = close != text.npos;
    // Continuation bytes of UTF-8 stay with their first byte, so a character is never cut in two.
    size_t size = isTag ? close + 1 : 1;
    while (!isTag && size < text.size() && (text[size] & 0xC0) == 0x80) ++size;
    pieces.push_back({text.substr(0, size), isTag});
    text.remove_prefix(size);
  }
  return pieces;
}

std::vector<Piece> Characters(std::vector<Piece> pieces) {
  std::erase_if(pieces, [](const Piece& piece) { return piece.isTag; });
  return pieces;
}

/// The characters from `first` up to `last` with every tag, so that none is left open.
std::string Excerpt(const std::vector<Piece>& pieces, int first, int last) {
  std::string excerpt;
  int index = 0;
  for (const Piece& piece : pieces) {
    if (piece.isTag || (index >= first && index < last)) excerpt += piece.text;
    // Only characters advance the index, so tags do not shift the range.
    if (!piece.isTag) ++index;
  }
  return excerpt;
}

std::u16string ScrambleAlphabet(const StringOptions& options) {
  const std::u16string upper = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::u16string lower = u"abcdefghijklmnopqrstuvwxyz";
  const std::u16string numerals = u"0123456789";
  switch (options.scrambleMode) {
    case ScrambleMode::All:
      return upper + lower + numerals;
    case ScrambleMode::Uppercase:
      return upper;
    case ScrambleMode::Lowercase:
      return lower;
    case ScrambleMode::Numerals:
      return numerals;
    case ScrambleMode::Custom:
      // An empty alphabet makes `Apply` show the old text instead of noise.
      if (!options.scrambleCharacters) return {};
      return {options.scrambleCharacters.span().begin(), options.scrambleCharacters.span().end()};
    default:
      return {};
  }
}

// Draws new characters on every call, so the noise changes from step to step. The alphabet must
// not be empty.
std::string Scramble(const std::u16string& alphabet, int count) {
  std::u16string noise;
  for (int i = 0; i < count; ++i)
    noise += alphabet[Random::Range(0, static_cast<int>(alphabet.size()))];
  return String::FromUtf16(noise).text();
}

int Between(size_t from, size_t to, float t) {
  return Math::RoundToInt(Math::Lerp(static_cast<float>(from), static_cast<float>(to), t));
}

}  // namespace

String StringPlugin::ToStartValue(const Ref<Subject>&, const String& value) {
  return value;
}

void StringPlugin::ComputeChange(const Ref<Subject>& tween) {
  tween->changeValue = tween->endValue;
}

float StringPlugin::DurationAtSpeed(const StringOptions& options, float unitsPerSecond,
                                    const String& change) {
  // With rich text on, "<b>Hi</b>" counts as 2 characters and takes half a second at 4 per second.
  return static_cast<float>(Characters(Split(change, options.richText)).size()) / unitsPerSecond;
}

void StringPlugin::Apply(const StringOptions& options, Tween& tween, const ValueGetter<String>&,
                         const ValueSetter<String>& setter, const Step& step) {
  const float t = tween.Eased(step.position(), step.duration);
  const String end = step.relative ? Offset(step.start, step.change) : step.change;
  // The ends are written whole, and an ease that leaves the range shows the nearer one.
  if (!(t > 0 && t < 1)) return setter.CallBorrowed((t >= 1 ? end : step.start).text());

  const std::vector<Piece> from = Split(step.start, options.richText);
  const std::vector<Piece> to = Split(end, options.richText);
  const std::vector<Piece> old = Characters(from);
  const std::vector<Piece> fresh = Characters(to);
  size_t same = 0;
  while (same < old.size() && same < fresh.size() && old[same].text == fresh[same].text) ++same;

  // Typing begins after the shared characters. From "abcdefgh" to "abWXYZ" at 0.5, 2 are shared
  // and 4 typed, giving "abWX".
  const int typed = Between(same, fresh.size(), t);
  const std::u16string alphabet = ScrambleAlphabet(options);
  // The old text fills up to a length that glides from the old count to the new: in that example
  // 7, so "efg" follows. Noise fills up to the final length at once.
  const std::string rest = alphabet.empty()
                               ? Excerpt(from, typed, Between(old.size(), fresh.size(), t))
                               : Scramble(alphabet, static_cast<int>(fresh.size()) - typed);
  setter.CallBorrowed(Excerpt(to, 0, typed) + rest);
}

String StringPlugin::ToValue(const String& start) {
  return start;
}

String StringPlugin::Offset(const String& origin, const String& offset) {
  return origin + offset;
}

}  // namespace kr::tweening
