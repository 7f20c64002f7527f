#include "platform/engine/ui/text/font.h"

#include <algorithm>

#include "base/service.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

constexpr int kFirstAtlasSide = 256;
constexpr int kLargestAtlasSide = 4096;

struct Fonts {
  Ref<Font> standard;
  std::vector<WeakRef<Font>> rebuilt;
  Action<Ref<Font>> textureRebuilt;
};

}  // namespace

char32_t TakeCharacter(std::u16string_view text, size_t& position) {
  const char32_t first = text[position++];
  const bool isPair =
      (first & 0xFC00) == 0xD800 && position < text.size() && (text[position] & 0xFC00) == 0xDC00;
  return isPair ? 0x10000 + ((first & 0x3FF) << 10) + (text[position++] & 0x3FF) : first;
}

Font::Font(const Ref<FontFace>& face) : face_(face), atlas_(kFirstAtlasSide) {
  setName(face->InfoAt(fontSize).familyName);
}

Ref<Font> Font::Default() {
  Ref<Font>& standard = Service<Fonts>().standard;
  if (!standard) standard = New<Font>();
  return standard;
}

Ref<Font> Font::FromBytes(const Array<uint8_t>& file) {
  return New<Font>(New<FontFace>(std::string(file.span().begin(), file.span().end())));
}

Action<Ref<Font>>& Font::textureRebuilt() {
  return Service<Fonts>().textureRebuilt;
}

bool Font::AnnounceRebuiltTextures() {
  const std::vector<WeakRef<Font>> rebuilt = std::exchange(Service<Fonts>().rebuilt, {});
  for (const WeakRef<Font>& each : rebuilt) {
    if (const Ref<Font> font = each.Lock()) RaiseGuarded(textureRebuilt(), font);
  }
  return !rebuilt.empty();
}

Ref<Texture2D> Font::texture() {
  CheckTexture();
  return atlas_.texture();
}

int Font::atlasVersion() {
  CheckTexture();
  return atlasVersion_;
}

const Glyph& Font::GlyphOf(char32_t character, int size, FontStyle style) {
  CheckTexture();
  const uint64_t key = KeyOf(character, size, style);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  const uint32_t index = face_->GlyphIndexOf(character);
  const GlyphBitmap bitmap = face_->Render(index, size == 0 ? fontSize : size, style);
  const GlyphRect rect = MakeRoomFor(bitmap);
  return glyphs_.try_emplace(key, index, bitmap.metrics, rect).first->second;
}

void Font::RequestCharacters(const String& characters, int size, FontStyle style) {
  const std::u16string units = characters.ToUtf16();
  for (size_t at = 0; at < units.size();) GlyphOf(TakeCharacter(units, at), size, style);
}

bool Font::GetCharacterInfo(char16_t character, Out<CharacterInfo> info, int size,
                            FontStyle style) {
  CheckTexture();
  info = CharacterInfo();
  const auto found = glyphs_.find(KeyOf(character, size, style));
  if (found == glyphs_.end()) return false;
  info = {character, size == 0 ? fontSize : size, style, found->second.metrics,
          UvOf(found->second)};
  return true;
}

void Font::CopyFrom(const EngineObject& original) {
  const auto& source = static_cast<const Font&>(original);
  face_ = source.face_;
  fontSize = source.fontSize;
}

uint64_t Font::KeyOf(char32_t character, int size, FontStyle style) const {
  const uint64_t pixels = std::clamp(size == 0 ? fontSize : size, 1, FontFace::kLargestSize);
  return static_cast<uint64_t>(style) << 48 | pixels << 32 | character;
}

GlyphRect Font::MakeRoomFor(const GlyphBitmap& bitmap) {
  std::optional<GlyphRect> rect = atlas_.Add(bitmap);
  for (; !rect && atlas_.side() < kLargestAtlasSide; rect = atlas_.Add(bitmap)) {
    atlas_.Grow();
    NoteGlyphsMoved();
  }
  if (rect) return *rect;
  ClearAtlas();
  return atlas_.Add(bitmap).value_or(GlyphRect());
}

void Font::CheckTexture() {
  const Ref<Texture2D>& texture = atlas_.texture();
  if (!texture || texture->width() != atlas_.side() || texture->height() != atlas_.side()) {
    ClearAtlas();
  }
}

void Font::ClearAtlas() {
  glyphs_.clear();
  atlas_.Clear();
  NoteGlyphsMoved();
}

void Font::NoteGlyphsMoved() {
  ++atlasVersion_;
  std::vector<WeakRef<Font>>& rebuilt = Service<Fonts>().rebuilt;
  if (std::ranges::count(rebuilt, this, &WeakHandle::object) == 0) rebuilt.emplace_back(this);
}

}  // namespace kr
