/*
 * Renders glyphs on demand into one atlas texture per font and remembers where each one lies. A
 * lookup first checks that the texture is still usable, then searches the glyph map, and only on a
 * miss renders and makes room. Growing or clearing the atlas invalidates texture coordinates
 * handed out earlier, so both raise the atlas version and queue the font in a shared service.
 * AnnounceRebuiltTextures later empties that queue and tells the listeners.
 */
#include "platform/engine/ui/text/font.h"

#include <algorithm>
#include <cmath>

#include "base/arithmetic.h"
#include "base/service.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/services/log.h"
#include "platform/engine/ui/graphics/graphic.h"
#include "platform/engine/ui/text/bundled_fonts.h"

namespace kr {
namespace {

constexpr int kFirstAtlasSide = 256;
constexpr int kLargestAtlasSide = 4096;
// A glyph's key holds the character in its low 32 bits, then its size in pixels, then its style.
constexpr int kSizeShift = 32;
// Character 65 at 12 pixels in style 1 has the key 1 << 48 | 12 << 32 | 65.
constexpr int kStyleShift = 48;

// The queue holds weak references, so waiting to be announced does not keep a font alive.
struct Fonts {
  Ref<Font> standard;
  std::vector<WeakRef<Font>> rebuilt;
  Action<Ref<Font>> textureRebuilt;
};

}  // namespace

// Needs position to be inside the text, and moves it by one unit or by two for a surrogate pair.
// D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. An unpaired surrogate is returned as
// it is.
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

Ref<Font> Font::CreateDynamicFontFromOSFont(std::span<const String> names, int size) {
  const Ref<FontFace> face = BundledFonts::Find(names);
  Ref<Font> font = New<Font>(face ? face : FontFace::Default());
  // Keeps the requested names even when none was found and the default face stands in.
  font->names_.assign(names.begin(), names.end());
  font->fontSize = size;
  return font;
}

std::vector<String> Font::GetOSInstalledFontNames() {
  return BundledFonts::Names();
}

void Font::setFontNames(std::vector<String> names) {
  names_ = std::move(names);
  const Ref<FontFace> face = BundledFonts::Find(names_);
  // The names are stored either way, but the atlas survives unless the face really changes.
  if (!face || face == face_) return;
  face_ = face;
  setName(face_->InfoAt(fontSize).familyName);
  // The stored glyphs were rendered from the old face.
  ClearAtlas();
}

Ref<Material> Font::material() {
  if (!material_) {
    material_ = New<Material>(Graphic::defaultMaterial());
    material_->setName(name());
    ownMaterial_ = true;
  }
  // Set on every call, because texture() may have just cleared the atlas. A material given through
  // setMaterial keeps its own texture.
  if (ownMaterial_) material_->setMainTexture(texture());
  return material_;
}

void Font::setMaterial(const Ref<Material>& material) {
  material_ = material;
  ownMaterial_ = false;
}

std::vector<CharacterInfo> Font::characterInfo() {
  CheckTexture();
  std::vector<CharacterInfo> infos;
  for (const auto& [key, glyph] : glyphs_) {
    // Takes the key apart again; the size is masked because the style bits lie above it.
    infos.push_back({static_cast<int>(key & 0xFFFFFFFF),
                     static_cast<int>(key >> kSizeShift & 0xFFFF),
                     static_cast<FontStyle>(key >> kStyleShift), glyph.metrics, UvOf(glyph)});
  }
  return infos;
}

void Font::setCharacterInfo(std::span<const CharacterInfo> infos) {
  CheckTexture();
  const float side = static_cast<float>(atlas_.side());
  for (const CharacterInfo& info : infos) {
    const auto character = static_cast<char32_t>(info.character);
    // Turns fractions of the side into whole pixels: 0.25 of 256 is 64. Rounding absorbs small
    // float errors.
    const GlyphRect rect = {
        ToInt(std::round(info.uv.x * side)), ToInt(std::round(info.uv.y * side)),
        ToInt(std::round(info.uv.width * side)), ToInt(std::round(info.uv.height * side))};
    glyphs_.insert_or_assign(KeyOf(character, info.size, info.style),
                             Glyph(face_->GlyphIndexOf(character), info.metrics, rect));
  }
}

Action<Ref<Font>>& Font::textureRebuilt() {
  return Service<Fonts>().textureRebuilt;
}

bool Font::AnnounceRebuiltTextures() {
  // Takes the queue away first, so a font rebuilt by a listener waits for the next call instead of
  // changing the list during the loop.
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
  // A clear caused by this check has to be counted in the version returned.
  CheckTexture();
  return atlasVersion_;
}

// The reference lasts no longer than the glyph map's contents, which a later lookup may clear to
// make room.
const Glyph& Font::GlyphOf(char32_t character, int size, FontStyle style) {
  CheckTexture();
  const uint64_t key = KeyOf(character, size, style);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  const uint32_t index = face_->GlyphIndexOf(character);
  const GlyphBitmap bitmap = face_->Render(index, size == 0 ? fontSize : size, style);
  // Has to precede the insertion: making room may clear the map, and an entry added earlier would
  // be lost.
  const GlyphRect rect = MakeRoomFor(bitmap);
  return glyphs_.try_emplace(key, index, bitmap.metrics, rect).first->second;
}

void Font::RequestCharacters(const String& characters, int size, FontStyle style) {
  const std::u16string units = characters.ToUtf16();
  // TakeCharacter advances the index, so the loop has no step of its own.
  for (size_t at = 0; at < units.size();) GlyphOf(TakeCharacter(units, at), size, style);
}

// Only looks up and never renders: a character that was not requested before, or was cleared
// since, gives false and a default info.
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
  names_ = source.names_;
  // A material that the source made for itself shows the source's atlas, so the copy starts
  // without one and material() makes its own. A material that was assigned is shared. Glyphs and
  // atlas are not copied.
  material_ = source.ownMaterial_ ? nullptr : source.material_;
  ownMaterial_ = false;
  fontSize = source.fontSize;
}

void Font::DropReferences() {
  material_ = nullptr;
  Super::DropReferences();
}

uint64_t Font::KeyOf(char32_t character, int size, FontStyle style) const {
  // Size 0 and the font size written out share a key, so the glyph is stored once. The clamp also
  // stops a negative size, once widened to 64 bits, from filling the style bits.
  const uint64_t pixels = std::clamp(size == 0 ? fontSize : size, 1, FontFace::kLargestSize);
  return static_cast<uint64_t>(style) << kStyleShift | pixels << kSizeShift | character;
}

// Tries the atlas as it is, then grows it up to the limit, and only then throws all glyphs away
// and starts over.
GlyphRect Font::MakeRoomFor(const GlyphBitmap& bitmap) {
  std::optional<GlyphRect> rect = atlas_.Add(bitmap);
  for (; !rect && atlas_.side() < kLargestAtlasSide; rect = atlas_.Add(bitmap)) {
    atlas_.Grow();
    // The glyphs stay in the map, but their coordinates change with the side: pixel 64 is at 0.25
    // of 256 and at 0.125 of 512.
    NoteGlyphsMoved();
  }
  if (rect) return *rect;
  ClearAtlas();
  // A bitmap that does not fit even now gets an empty rectangle.
  return atlas_.Add(bitmap).value_or(GlyphRect());
}

// Starts over if the texture is gone, has another size than the atlas or can't be read. Callers
// run this before they touch the glyph map, since it may empty it.
void Font::CheckTexture() {
  const Ref<Texture2D>& texture = atlas_.texture();
  if (!texture || texture->width() != atlas_.side() || texture->height() != atlas_.side() ||
      !texture->isReadable()) {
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
  // Queues a font once, however often its glyphs move before the next announcement.
  if (std::ranges::count(rebuilt, this, &WeakHandle::object) == 0) rebuilt.emplace_back(this);
}

}  // namespace kr
