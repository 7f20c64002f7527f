/*
 * Finds sprites by code point, name hash or place in the list, in one asset or along its
 * fallbacks. UpdateLookups derives a dictionary by code point and a map from hash to place from
 * the tables, after converting legacy sprites if there are no characters. Queries build the
 * lookups only when they are absent, so a changed table needs another call of UpdateLookups.
 */
#include "platform/packages/text_mesh/assets/sprite_asset.h"

#include "base/members.h"

namespace kr::text_mesh {

void SpriteAsset::Reflect(MemberTable& members) {
  members.Field<&SpriteAsset::sheet>("sheet");
  members.Field<&SpriteAsset::legacySprites>("legacySprites");
  members.Field<&SpriteAsset::fallbacks>("fallbacks");
  members.Field<&SpriteAsset::characters_>("characters");
  members.Field<&SpriteAsset::glyphs_>("glyphs");
}

Ref<SpriteAsset> SpriteAsset::SearchByCodePoint(const Ref<SpriteAsset>& asset, uint32_t codePoint,
                                                bool withFallbacks, Out<int> index) {
  index = -1;
  return SearchFallbacks(asset, withFallbacks, [&](SpriteAsset& each) {
    // Written for each asset tried, so the index belongs to the asset that is returned, and is -1
    // if none accepts.
    index = each.IndexOfCodePoint(codePoint);
    return *index >= 0;
  });
}

Ref<SpriteAsset> SpriteAsset::SearchByHash(const Ref<SpriteAsset>& asset, int hash,
                                           bool withFallbacks, Out<int> index) {
  index = -1;
  return SearchFallbacks(asset, withFallbacks, [&](SpriteAsset& each) {
    index = each.IndexOfHash(hash);
    return *index >= 0;
  });
}

void SpriteAsset::UpdateLookups() {
  KeepTables();
  // Once characters exist this is passed over, so a reread does not convert the sprites twice.
  if (characters_->empty() && legacySprites) ConvertLegacySprites();
  std::unordered_map<uint32_t, Ref<SpriteGlyph>> glyphs;
  for (const Ref<SpriteGlyph>& glyph : *glyphs_) {
    if (glyph) glyphs[glyph->index] = glyph;
  }

  if (characterLookup_) NoteChange();
  characterLookup_ = New<Dictionary<uint32_t, Ref<SpriteCharacter>>>();
  indexByHash_.clear();
  for (int index = 0; index < characters_->count(); ++index) {
    const Ref<SpriteCharacter> character = characters_[index];
    if (!character) continue;
    if (glyphs.contains(character->glyphIndex)) character->glyph = glyphs[character->glyphIndex];
    // Code point 0 means none here; such a sprite is still found by hash or place.
    if (character->codePoint != 0) characterLookup_->Set(character->codePoint, character);
    // Of sprites with equal hashes the first keeps the entry. Holes are counted too, so the index
    // is the place in the list.
    indexByHash_.emplace(character->nameHash(), index);
  }
  UpdateHashes();
}

int SpriteAsset::IndexOfHash(int hash) {
  if (!characterLookup_) UpdateLookups();
  const auto found = indexByHash_.find(hash);
  return found == indexByHash_.end() ? -1 : found->second;
}

int SpriteAsset::IndexOfCodePoint(uint32_t codePoint) {
  const Ref<SpriteCharacter>* character = characterLookup()->Find(codePoint);
  return character ? characters_->IndexOf(*character) : -1;
}

void SpriteAsset::SortGlyphs() {
  KeepTables();
  // Null entries count as index 0. Characters name their glyph by its index and not by its place,
  // so sorting breaks no links.
  std::ranges::stable_sort(glyphs_->span(), {},
                           [](const auto& glyph) { return glyph ? glyph->index : 0; });
}

Ref<SpriteCharacter> SpriteAsset::CharacterAt(int index) {
  if (!characterLookup_) UpdateLookups();
  if (index < 0 || index >= characters_->count()) return nullptr;
  const Ref<SpriteCharacter> character = characters_[index];
  // A character that was never linked to a glyph is given as null, like a hole.
  return character && character->glyph ? character : nullptr;
}

DictionaryRef<uint32_t, Ref<SpriteCharacter>> SpriteAsset::characterLookup() {
  if (!characterLookup_) UpdateLookups();
  return characterLookup_;
}

void SpriteAsset::KeepTables() {
  if (!characters_) characters_ = New<List<Ref<SpriteCharacter>>>();
  if (!glyphs_) glyphs_ = New<List<Ref<SpriteGlyph>>>();
}

void SpriteAsset::ConvertLegacySprites() {
  for (const Ref<LegacySprite>& legacy : *legacySprites) {
    if (!legacy) continue;
    // The count is the place that the glyph takes when it is added below: after three glyphs, 3.
    const Ref<SpriteGlyph> glyph = legacy->ToGlyph(glyphs_->count());
    const auto character = New<SpriteCharacter>(legacy->codePoint, glyph);
    character->name = legacy->name;
    glyphs_->Add(glyph);
    characters_->Add(character);
  }
}

}  // namespace kr::text_mesh
