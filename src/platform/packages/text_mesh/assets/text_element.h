#pragma once

#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/ui/text/glyph.h"

namespace kr::text_mesh {

enum class ElementKind { Character, Sprite };
constexpr TypeDecl DeclareType(ElementKind) {
  return DeclareEnum("TextMesh.ElementKind", Module::TextMesh);
}

/// The hash by which styles, sprites and links are looked up. `HashIgnoringCase` folds ASCII only.
int HashOf(std::string_view name);
int HashIgnoringCase(std::string_view name);

/// What an asset shows for one code point.
class TextElement : public Extends<TextElement> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.TextElement", Module::TextMesh);
  static void Reflect(MemberTable& members);

  TextElement() = default;
  TextElement(uint32_t codePoint, const Ref<Glyph>& glyph)
      : codePoint(codePoint), glyph(glyph), glyphIndex(glyph ? glyph->index : 0) {}

  virtual ElementKind kind() const { return ElementKind::Character; }

  uint32_t codePoint = 0;
  Ref<Glyph> glyph;
  /// Finds the glyph in the asset's table when the asset is read.
  uint32_t glyphIndex = 0;
  float scale = 1;
};

class CharacterElement : public Extends<CharacterElement, TextElement> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.CharacterElement", Module::TextMesh);
  using Extends::Extends;
};

class SpriteCharacter : public Extends<SpriteCharacter, TextElement> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.SpriteCharacter", Module::TextMesh);
  static void Reflect(MemberTable& members);
  using Extends::Extends;

  ElementKind kind() const override { return ElementKind::Sprite; }
  int nameHash() const { return HashOf(name); }

  String name;
};

/// A picture on a sprite sheet.
class SpriteGlyph : public Extends<SpriteGlyph, Glyph> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.SpriteGlyph", Module::TextMesh);
  static void Reflect(MemberTable& members);

  SpriteGlyph() = default;
  SpriteGlyph(uint32_t index, GlyphMetrics metrics, GlyphRect rect, float scale, int atlasIndex,
              const Ref<Sprite>& sprite = nullptr);

  Ref<Sprite> sprite;
};

/// A glyph as older assets describe it, in pixels of their sheet.
class LegacyElement : public Extends<LegacyElement> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.LegacyElement", Module::TextMesh);
  static void Reflect(MemberTable& members);

  int id = 0;
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  float bearingX = 0;
  float bearingY = 0;
  float advance = 0;
  float scale = 1;
};

class LegacySprite : public Extends<LegacySprite, LegacyElement> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.LegacySprite", Module::TextMesh);
  static void Reflect(MemberTable& members);

  /// The same picture as today's assets describe it.
  Ref<SpriteGlyph> ToGlyph(uint32_t index) const;

  String name;
  int nameHash = 0;
  int codePoint = 0;
  Vector2 pivot;
  Ref<Sprite> sprite;
};

}  // namespace kr::text_mesh
