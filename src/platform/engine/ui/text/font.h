#pragma once

#include <cmath>
#include <unordered_map>

#include "base/delegate.h"
#include "base/out.h"
#include "platform/engine/scene/engine_object.h"
#include "platform/engine/ui/text/glyph_atlas.h"

namespace kr {

/// One character as it lies in a font's atlas.
struct CharacterInfo {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.CharacterInfo", Module::Engine);
  bool operator==(const CharacterInfo&) const = default;

  // The measures in whole pixels, and the corners of the atlas area. Setting an edge or a corner
  // keeps the opposite one where it is.
  int advance() const { return Whole(metrics.advance); }
  void setAdvance(int advance) { metrics.advance = advance; }
  int glyphWidth() const { return Whole(metrics.width); }
  void setGlyphWidth(int width) { metrics.width = width; }
  int glyphHeight() const { return Whole(metrics.height); }
  void setGlyphHeight(int height) { metrics.height = height; }
  int bearing() const { return Whole(metrics.bearingX); }
  void setBearing(int bearing) { metrics.bearingX = bearing; }
  /// From the baseline, up.
  int minY() const { return Whole(metrics.bearingY - metrics.height); }
  void setMinY(int minY) { metrics.height = metrics.bearingY - minY; }
  int maxY() const { return Whole(metrics.bearingY); }
  void setMaxY(int maxY) {
    metrics.height += maxY - metrics.bearingY;
    metrics.bearingY = maxY;
  }
  Vector2 uvBottomLeft() const { return uv.min(); }
  void setUvBottomLeft(Vector2 corner) {
    uv = Rect::MinMaxRect(corner.x, corner.y, uv.xMax(), uv.yMax());
  }
  Vector2 uvBottomRight() const { return {uv.xMax(), uv.y}; }
  void setUvBottomRight(Vector2 corner) {
    uv = Rect::MinMaxRect(uv.x, corner.y, corner.x, uv.yMax());
  }
  Vector2 uvTopLeft() const { return {uv.x, uv.yMax()}; }
  void setUvTopLeft(Vector2 corner) { uv = Rect::MinMaxRect(corner.x, uv.y, uv.xMax(), corner.y); }
  Vector2 uvTopRight() const { return uv.max(); }
  void setUvTopRight(Vector2 corner) { uv = Rect::MinMaxRect(uv.x, uv.y, corner.x, corner.y); }

  int character = 0;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  GlyphMetrics metrics;
  Rect uv;

 private:
  static int Whole(float pixels) { return static_cast<int>(std::lround(pixels)); }
};

/// A typeface with an atlas, which takes in each glyph when it is first needed. A full atlas grows,
/// and at its largest starts afresh; both move the glyphs that it had.
class Material;

class Font : public Extends<Font, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Font", Module::Engine);

  /// With the default typeface.
  Font() : Font(FontFace::Default()) {}
  explicit Font(const Ref<FontFace>& face);

  static Ref<Font> Default();
  /// Throws an invalid-data exception unless the bytes are a font file.
  static Ref<Font> FromBytes(const Array<uint8_t>& file);
  /// With the first of the named typefaces that is installed beside the program, or the default
  /// one if none is; it keeps the names, and `fontSize` becomes `size`.
  static Ref<Font> CreateDynamicFontFromOSFont(std::span<const String> names, int size);
  /// The family names of the typefaces installed beside the program.
  static std::vector<String> GetOSInstalledFontNames();

  /// Raised before the next frame is drawn for a font whose glyphs have moved.
  static Action<Ref<Font>>& textureRebuilt();
  /// Raises it for every such font, and says whether there was one.
  static bool AnnounceRebuiltTextures();

  const FontFace& face() const { return *face_; }
  FaceInfo GetFaceInfo(int size) const { return face_->InfoAt(size); }
  bool HasCharacter(char16_t character) const { return face_->GlyphIndexOf(character) != 0; }
  /// At `fontSize`.
  int lineHeight() const { return static_cast<int>(GetFaceInfo(fontSize).lineHeight + 0.5f); }
  int ascent() const { return static_cast<int>(GetFaceInfo(fontSize).ascent + 0.5f); }
  /// Four corners for each unit of the text, which is what drawing it takes at most.
  static int GetMaxVertsForString(const String& text) {
    return 4 * static_cast<int>(text.ToUtf16().size()) + 4;
  }

  Ref<Texture2D> texture();
  /// Every font here makes its glyphs as they are needed.
  bool dynamic() const { return true; }
  /// The typefaces asked for by name. Setting names that one installed typeface has switches to
  /// it, and empties the atlas.
  const std::vector<String>& fontNames() const { return names_; }
  void setFontNames(std::vector<String> names);
  /// What draws the glyphs: unless one was given, a copy of the UI's own that samples the atlas.
  Ref<Material> material();
  void setMaterial(const Ref<Material>& material);
  /// What the atlas holds, character by character, in no particular order.
  std::vector<CharacterInfo> characterInfo();
  /// Replaces what text is laid out with for these characters, at their sizes and styles: their
  /// measures, and where in the atlas their pixels are.
  void setCharacterInfo(std::span<const CharacterInfo> infos);
  /// Changes whenever glyphs move.
  int atlasVersion();

  /// Adds it to the atlas if need be. The reference is good until the next call.
  const Glyph& GlyphOf(char32_t character, int size, FontStyle style);
  Rect UvOf(const Glyph& glyph) const { return atlas_.UvOf(glyph.rect); }
  void RequestCharacters(const String& characters, int size, FontStyle style);
  /// False if it is not in the atlas. A size of 0 stands for `fontSize`.
  bool GetCharacterInfo(char16_t character, Out<CharacterInfo> info, int size = 0,
                        FontStyle style = FontStyle::Normal);

  static constexpr int kDefaultSize = 14;
  int fontSize = kDefaultSize;

 protected:
  void CopyFrom(const EngineObject& original) override;
  void DropReferences() override;

 private:
  uint64_t KeyOf(char32_t character, int size, FontStyle style) const;
  GlyphRect MakeRoomFor(const GlyphBitmap& bitmap);
  /// Starts afresh if a script has destroyed, resized or sealed the texture.
  void CheckTexture();
  void ClearAtlas();
  void NoteGlyphsMoved();

  Ref<FontFace> face_;
  std::vector<String> names_;
  Ref<Material> material_;
  /// Whether `material_` is the font's own, which follows the atlas as it is replaced.
  bool ownMaterial_ = false;
  GlyphAtlas atlas_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  int atlasVersion_ = 0;
};

/// The character that starts at `position` of a UTF-16 text; moves `position` behind it.
char32_t TakeCharacter(std::u16string_view text, size_t& position);

}  // namespace kr
