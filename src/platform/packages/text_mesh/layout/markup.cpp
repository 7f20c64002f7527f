/*
 * Turns a label's text into characters that each carry their own look, and a list of links.
 * `Parser` walks the UTF-16 units and tries a tag, then an escape, then a plain character at each
 * place. An opening tag changes `look_` and puts the look from before it on `open_`, from where
 * the closing tag brings it back. The markup of styles runs through the same loop. A tag that is
 * not understood stays in the text as written.
 */
#include "platform/packages/text_mesh/layout/markup.h"

#include <charconv>

#include "base/scope_exit.h"
#include "base/service.h"

namespace kr::text_mesh {
namespace {

// Counted from `<` to `>`, both included. A `<` without its `>` in that range is plain text, which
// also bounds the search at each one.
constexpr size_t kLongestTag = 256;
/// What stands in the parsed text for a sprite without a code point.
constexpr char32_t kObjectMark = 0xFFFC;

constexpr std::pair<std::string_view, Emphasis> kEmphasisTags[] = {{"b", Emphasis::Bold},
                                                                   {"i", Emphasis::Italic},
                                                                   {"u", Emphasis::Underline},
                                                                   {"s", Emphasis::Strikethrough},
                                                                   {"mark", Emphasis::Highlight}};

constexpr std::pair<std::string_view, Color> kColorNames[] = {
    {"black", Color::black()}, {"white", Color::white()}, {"red", Color::red()},
    {"green", Color::green()}, {"blue", Color::blue()},   {"yellow", Color::yellow()}};

// The whole text must be a number: "12px" and an empty text fail.
template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, color] : kColorNames) {
    if (text == name) return color;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const std::optional<uint32_t> number = ParseNumber<uint32_t>(text.substr(1), 16);
  if (!number) return std::nullopt;
  // Six digits get a full alpha: "#FF8000" becomes 0xFF8000FF, so the channels are 255, 128, 0 and
  // 255.
  const uint32_t bytes = text.size() == 7 ? *number << 8 | 0xFF : *number;
  const auto channel = [&](int shift) { return static_cast<uint8_t>(bytes >> shift); };
  return Color32{channel(24), channel(16), channel(8), channel(0)}.ToColor();
}

std::optional<float> ParseSize(std::string_view text, float plainSize) {
  const bool isShare = text.ends_with('%');
  const std::optional<float> number = ParseNumber<float>(text.substr(0, text.size() - isShare));
  // Written this way round to turn away NaN as well, which `from_chars` can read.
  if (!number || !(*number > 0)) return std::nullopt;
  // At a plain size of 24, "50%" gives 12 and "50" gives 50.
  return isShare ? plainSize * *number / 100 : *number;
}

template <class Asset>
Ref<Asset> RequestAsset(Func<int, String, Ref<Asset>> AssetRequests::*request,
                        std::string_view name) {
  AssetRequests& requests = Service<AssetRequests>();
  // An answer may itself measure text.
  if (requests.*request && !std::exchange(requests.isAsking, true)) {
    // Resets the flag on the early return too. Fonts and sprites share it, so a request made
    // during another goes straight to the loaded assets.
    const ScopeExit finish = [&] { requests.isAsking = false; };
    if (const Ref<Asset> answer = (requests.*request)(HashOf(name), name)) return answer;
  }
  for (const Ref<EngineObject>& loaded : EngineObject::AllOfType(TypeOf<Asset>())) {
    if (loaded->name() == name) return Cast<Asset>(loaded);
  }
  return nullptr;
}

class Parser {
 public:
  Parser(const LabelSettings& settings, Color color) : settings_(settings) {
    look_ = {.font = settings.font ? settings.font : FontAsset::Default(),
             .size = settings.fontSize,
             .color = color,
             .emphasis = settings.emphasis};
    // Stays as it is while tags change `look_`: percentages and the alpha of colours refer to it,
    // not to the enclosing tag.
    result_.plain = look_;
  }

  MarkedText Parse(const String& text) {
    const std::u16string units = text.ToUtf16();
    result_.characters.reserve(units.size());
    if (settings_.style) ReadStyle(settings_.style->opening());
    Read(units);
    if (settings_.style) ReadStyle(settings_.style->closing());
    return std::move(result_);
  }

 private:
  struct OpenTag {
    std::string name;
    Look before;
    Ref<TextStyle> style;
  };

  void Read(std::u16string_view text) {
    for (size_t at = 0; at < text.size();) {
      const size_t firstNew = result_.characters.size();
      const size_t start = at;
      // Frozen within a style, so its characters get the place where the style stands.
      if (!inStyle_) position_ = static_cast<int>(at);
      if (!TakeTag(text, at) && !TakeEscape(text, at)) Add(TakeCharacter(text, at));
      // The length is known only now: 4 for the character from `<br>`. The inner pass gives a
      // style's characters 0; for a style tag this outer pass then sets the tag's length, while
      // those of the label's own style keep 0.
      for (size_t i = firstNew; i < result_.characters.size(); ++i) {
        result_.characters[i].sourceLength = inStyle_ ? 0 : static_cast<int>(at - start);
      }
    }
    if (!inStyle_) position_ = static_cast<int>(text.size());
  }

  void ReadStyle(const String& markup) {
    inStyle_ = true;
    Read(markup.ToUtf16());
    // Simply reset rather than restored, as neither `OpenStyle` nor `Close` reads a style while in
    // one.
    inStyle_ = false;
  }

  MarkedCharacter& Add(char32_t codePoint) {
    // The reference returned below holds only until the next character is added.
    result_.characters.push_back({codePoint, position_, 0, look_, nullptr, -1});
    return result_.characters.back();
  }

  bool TakeEscape(std::u16string_view text, size_t& at) {
    const std::u16string_view pair = text.substr(at, 2);
    if (!settings_.parsesEscapes || (pair != u"\\n" && pair != u"\\t")) return false;
    Add(pair[1] == 'n' ? '\n' : '\t');
    at += 2;
    return true;
  }

  bool TakeTag(std::u16string_view text, size_t& at) {
    if (text[at] != '<' || !(settings_.richText || inStyle_)) return false;
    const size_t length = text.substr(at, kLongestTag).find('>');
    if (length == text.npos) return false;

    const std::u16string_view tag = text.substr(at + 1, length - 1);
    // Without a `=`, the whole tag is the name and the value is empty.
    const size_t nameLength = std::min(tag.find('='), tag.size());
    std::u16string_view value = tag.substr(std::min(nameLength + 1, tag.size()));
    // The length test keeps a single quote from serving as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    const std::string name = String::FromUtf16(tag.substr(0, nameLength)).text();
    // `value` is still a view into `text`, so the pointers give its index: for `<link="ab">` at 0,
    // start 7 and length 2.
    const MarkedText::Link place{static_cast<int>(value.data() - text.data()),
                                 static_cast<int>(value.size()), 0};
    const bool understood =
        name.starts_with('/') ? Close(name.substr(1)) : Open(name, String::FromUtf16(value), place);
    if (understood) at += length + 1;
    return understood;
  }

  bool Open(const std::string& name, std::string_view value, MarkedText::Link place) {
    if (name == "br") {
      Add('\n');
      return true;
    }
    if (name == "sprite") return AddSprite(value);
    if (name == "style") return OpenStyle(value);

    const Look before = look_;
    if (name == "link") {
      // The index of the link about to be added, so it must be read before the `push_back`.
      look_.link = static_cast<int>(result_.links.size());
      // An id written in a style is not in the label's text: it is empty where the style stands.
      result_.links.push_back(
          {inStyle_ ? position_ : place.idStart, inStyle_ ? 0 : place.idLength, HashOf(value)});
    } else if (!ChangeLook(name, value)) {
      return false;
    }
    open_.push_back({name, before, nullptr});
    return true;
  }

  bool ChangeLook(std::string_view name, std::string_view value) {
    for (const auto& [tag, flag] : kEmphasisTags) {
      if (name != tag) continue;
      look_.emphasis = Emphasis{static_cast<int>(look_.emphasis) | static_cast<int>(flag)};
      // A bad or absent colour keeps the former highlight, and the tag still counts as understood.
      if (flag == Emphasis::Highlight)
        look_.highlight = ParseColor(value).value_or(look_.highlight);
      return true;
    }
    if (name == "color") {
      const std::optional<Color> color = ParseColor(value);
      if (color && !settings_.ignoresColorTags)
        look_.color = color->WithAlpha(color->a * result_.plain.color.a);
      // True even when colour tags are ignored, so the tag disappears and can be closed.
      return color.has_value();
    }
    if (name == "size") {
      const std::optional<float> size = ParseSize(value, result_.plain.size);
      look_.size = size.value_or(look_.size);
      return size.has_value();
    }
    const Ref<FontAsset> font =
        name == "font" ? RequestAsset(&AssetRequests::font, value) : nullptr;
    if (font) look_.font = font;
    return font != nullptr;
  }

  /// A style cannot name another, so none can name itself.
  bool OpenStyle(std::string_view name) {
    const Ref<TextStyle> style =
        settings_.styleSheet && !inStyle_ ? settings_.styleSheet->Find(name) : nullptr;
    if (!style) return false;
    // Goes on the stack before the opening markup is read, so that tags opened there lie above it
    // and close with it.
    open_.push_back({"style", look_, style});
    ReadStyle(style->opening());
    return true;
  }

  /// Also closes the tags that were opened since.
  bool Close(const std::string& name) {
    const auto found = std::ranges::find(open_.rbegin(), open_.rend(), name, &OpenTag::name);
    if (found == open_.rend()) return false;
    // A copy, because the closing markup may change `open_` and invalidate `found`.
    const OpenTag tag = *found;
    // With b, i and color open, closing i gives 3 - 1 - 1 = 1, so only b remains.
    const size_t depth = open_.rend() - found - 1;
    if (tag.style && !inStyle_) ReadStyle(tag.style->closing());
    // The closing markup may have closed tags further down; without the minimum, `resize` would
    // add empty ones.
    open_.resize(std::min(depth, open_.size()));
    look_ = tag.before;
    return true;
  }

  bool AddSprite(std::string_view value) {
    Ref<SpriteAsset> asset = settings_.spriteAsset;
    if (const size_t slash = value.find('/'); slash != value.npos) {
      asset = RequestAsset(&AssetRequests::sprites, value.substr(0, slash));
      value.remove_prefix(slash + 1);
    }
    int index = ParseNumber<int>(value).value_or(-1);
    // What is no index is looked up as a name, and the asset found replaces the one searched.
    if (index < 0)
      asset = SpriteAsset::SearchByHash(asset, HashOf(value), /*withFallbacks=*/true, index);
    const Ref<SpriteCharacter> sprite = asset ? asset->CharacterAt(index) : nullptr;
    if (!sprite) return false;
    // Code points up to the space, 0 included, give way to the mark, so a sprite never passes for
    // a space or a control character.
    MarkedCharacter& character = Add(sprite->codePoint > ' ' ? sprite->codePoint : kObjectMark);
    character.spriteAsset = asset;
    character.spriteIndex = index;
    return true;
  }

  const LabelSettings& settings_;
  MarkedText result_;
  Look look_;
  std::vector<OpenTag> open_;
  int position_ = 0;
  bool inStyle_ = false;
};

}  // namespace

MarkedText ParseMarkup(const String& text, const LabelSettings& settings, Color color) {
  return Parser(settings, color).Parse(text);
}

}  // namespace kr::text_mesh
