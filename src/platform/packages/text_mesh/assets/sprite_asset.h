#pragma once

#include <unordered_map>

#include "base/dictionary.h"
#include "platform/packages/text_mesh/assets/glyph_asset.h"
#include "platform/packages/text_mesh/assets/text_element.h"

namespace kr::text_mesh {

/// Pictures on one sheet that stand in a text like characters. An index is a place in the character
/// table, and -1 where there is none.
class SpriteAsset : public Extends<SpriteAsset, GlyphAsset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.SpriteAsset", Module::TextMesh);
  static void Reflect(MemberTable& members);

  /// Each gives the asset that has the sprite, or null.
  static Ref<SpriteAsset> SearchByCodePoint(const Ref<SpriteAsset>& asset, uint32_t codePoint,
                                            bool withFallbacks, Out<int> index);
  static Ref<SpriteAsset> SearchByHash(const Ref<SpriteAsset>& asset, int hash, bool withFallbacks,
                                       Out<int> index);

  /// Rereads the tables. While they are empty, the legacy sprites fill them.
  void UpdateLookups();
  int IndexOfHash(int hash);
  int IndexOfCodePoint(uint32_t codePoint);
  int IndexOfName(const String& name) { return IndexOfHash(HashOf(name)); }
  void SortGlyphs();

  /// Null unless there is one with a glyph.
  Ref<SpriteCharacter> CharacterAt(int index);

  ListRef<Ref<SpriteCharacter>> characters() const { return characters_; }
  ListRef<Ref<SpriteGlyph>> glyphs() const { return glyphs_; }
  DictionaryRef<uint32_t, Ref<SpriteCharacter>> characterLookup();

  Ref<Texture> sheet;
  ListRef<Ref<LegacySprite>> legacySprites = New<List<Ref<LegacySprite>>>();
  ListRef<Ref<SpriteAsset>> fallbacks = New<List<Ref<SpriteAsset>>>();

 private:
  /// A record may give a table as null, which then stands for an empty one.
  void KeepTables();
  void ConvertLegacySprites();

  ListRef<Ref<SpriteCharacter>> characters_ = New<List<Ref<SpriteCharacter>>>();
  ListRef<Ref<SpriteGlyph>> glyphs_ = New<List<Ref<SpriteGlyph>>>();
  DictionaryRef<uint32_t, Ref<SpriteCharacter>> characterLookup_;
  std::unordered_map<int, int> indexByHash_;
};

}  // namespace kr::text_mesh
