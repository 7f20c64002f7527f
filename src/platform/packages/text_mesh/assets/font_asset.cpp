/*
 * Rasterises glyphs of a font into square atlases and finds them by code point or glyph index. The
 * lists of glyphs, characters and pairs are the tables, from which ReadDefinition derives two
 * dictionaries and the kerning map. Find asks the dictionaries first; an on-demand asset then goes
 * on to Rasterise, Pack and, when room is lacking, BeginAtlas, with each new record entering both
 * its table and its dictionary. Code that edits a table from outside must call ReadDefinition for
 * the lookups to follow.
 */
#include "platform/packages/text_mesh/assets/font_asset.h"

#include <unordered_set>

#include "base/members.h"
#include "base/service.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr::text_mesh {
namespace {

constexpr int kUsualPointSize = 36;
constexpr int kSmallestAtlas = 16;
constexpr int kLargestAtlas = 4096;
constexpr int kMostAtlases = 32;
/// The pairs grow with the square of this; the font file answers for all further glyphs.
constexpr int kMostGlyphsWithFeatures = 256;

// Held as a service, so that Default can give the same asset again once it is made.
struct DefaultAsset {
  Ref<FontAsset> asset;
};

/// The glyph inside a clear border.
GlyphBitmap Padded(const GlyphBitmap& glyph, int padding) {
  GlyphBitmap padded{glyph.metrics, glyph.width + 2 * padding, glyph.height + 2 * padding, {}};
  // The added bytes are zero, which makes the border clear. A 3 by 2 glyph with padding 1 becomes
  // 5 by 4, and its first row starts at (0 + 1) * 5 + 1 = 6.
  padded.coverage.resize(padded.width * padded.height);
  for (int row = 0; row < glyph.height; ++row) {
    std::copy_n(glyph.coverage.begin() + row * glyph.width, glyph.width,
                padded.coverage.begin() + (row + padding) * padded.width + padding);
  }
  return padded;
}

}  // namespace

void FontAsset::Reflect(MemberTable& members) {
  members.Field<&FontAsset::source_>("source");
  members.Field<&FontAsset::atlasSide_>("atlasSide");
  members.Field<&FontAsset::padding_>("padding");
  members.Field<&FontAsset::rendering_>("rendering");
  members.Field<&FontAsset::glyphs_>("glyphs");
  members.Field<&FontAsset::characters_>("characters");
  members.Field<&FontAsset::features_>("features");
  members.Field<&FontAsset::weights_>("weights");
  members.Field<&FontAsset::population>("population");
  members.Field<&FontAsset::atlases>("atlases");
  members.Field<&FontAsset::legacyAtlas>("legacyAtlas");
  members.Field<&FontAsset::allowsManyAtlases>("allowsManyAtlases");
  members.Field<&FontAsset::fallbacks>("fallbacks");
  members.Field<&FontAsset::creationSettings>("creationSettings");
  members.Field<&FontAsset::normalThickening>("normalThickening");
  members.Field<&FontAsset::normalSpacing>("normalSpacing");
  members.Field<&FontAsset::boldThickening>("boldThickening");
  members.Field<&FontAsset::boldSpacing>("boldSpacing");
  members.Field<&FontAsset::italicSlant>("italicSlant");
  members.Field<&FontAsset::tabSize>("tabSize");
}

Ref<FontAsset> FontAsset::Create(const Ref<Font>& font, int pointSize, int padding,
                                 GlyphRendering rendering, int atlasWidth, int atlasHeight,
                                 AtlasPopulation population, bool manyAtlases) {
  if (!font) ThrowArgumentNull("font");
  const auto asset = New<FontAsset>();
  asset->setName(font->name());
  asset->source_ = font;
  // Pack and Kerning take the point size from the face info, so the clamped size holds for all
  // that follows.
  asset->faceInfo = font->GetFaceInfo(std::clamp(pointSize, 1, FontFace::kLargestSize));
  asset->padding_ = std::clamp(padding, 0, kMostPadding);
  asset->rendering_ = rendering;
  // 512 by 2048 gives a side of 2048, and 8 by 8 is raised to 16.
  asset->atlasSide_ = std::clamp(std::max(atlasWidth, atlasHeight), kSmallestAtlas, kLargestAtlas);
  asset->population = population;
  asset->allowsManyAtlases = manyAtlases;
  asset->creationSettings = {
      .sourceName = font->name(),
      .pointSize = asset->faceInfo.pointSize,
      .padding = asset->padding_,
      .atlasWidth = asset->atlasSide_,
      .atlasHeight = asset->atlasSide_,
      .rendering = static_cast<int>(rendering),
  };
  // There is no atlas yet; the first glyph with pixels begins one.
  return asset;
}

Ref<FontAsset> FontAsset::Create(const Ref<Font>& font) {
  return Create(font, kUsualPointSize, 1, GlyphRendering::Smooth, 1024, 1024,
                AtlasPopulation::OnDemand, /*manyAtlases=*/true);
}

Ref<FontAsset> FontAsset::Default() {
  Ref<FontAsset>& asset = Service<DefaultAsset>().asset;
  if (!asset) asset = Create(Font::Default());
  return asset;
}

String FontAsset::CharactersOf(FontAsset& asset) {
  const std::vector<int> codePoints = CodePointsOf(asset).ToVector();
  return TextOf(std::vector<uint32_t>(codePoints.begin(), codePoints.end()));
}

Array<int> FontAsset::CodePointsOf(FontAsset& asset) {
  asset.KeepTables();
  std::vector<int> codePoints;
  for (const Ref<CharacterElement>& character : *asset.characters_) {
    if (character) codePoints.push_back(static_cast<int>(character->codePoint));
  }
  return Array<int>::Of(codePoints);
}

void FontAsset::ReadDefinition() {
  RequireAlive();
  KeepTables();
  // Only a reread is noted, since before the first read there were no lookups to go stale.
  if (glyphLookup_) NoteChange();
  glyphLookup_ = New<Dictionary<uint32_t, Ref<Glyph>>>();
  characterLookup_ = New<Dictionary<uint32_t, Ref<CharacterElement>>>();
  for (const Ref<Glyph>& glyph : *glyphs_) {
    if (glyph) glyphLookup_->Set(glyph->index, glyph);
  }
  for (const Ref<CharacterElement>& character : *characters_) {
    if (!character) continue;
    // A character whose glyph is not in the table keeps the link it had. If that is null it is
    // entered all the same, and Find treats it as unknown.
    if (const Ref<Glyph>* glyph = glyphLookup_->Find(character->glyphIndex))
      character->glyph = *glyph;
    characterLookup_->Set(character->codePoint, character);
  }
  // RecordKerning writes to the feature table as well, so nothing that it found is lost here.
  kerning_.clear();
  if (features_->pairs) {
    for (const Ref<PairAdjustment>& pair : *features_->pairs) {
      if (!pair) continue;
      // Both halves come down to one advance: -2 on the first glyph and a shift of 0.5 on the
      // second give -1.5. The pair's other values are not used. When a pair occurs twice, the
      // later record wins.
      kerning_[pair->key()] = {
          pair->first.values.advanceX + pair->second.values.shiftX,
          (static_cast<int>(pair->flags) & static_cast<int>(PairFlags::IgnoreSpacing)) != 0};
    }
  }
  UpdateHashes();
}

void FontAsset::ClearData(bool releaseAtlas) {
  KeepTables();
  glyphs_->Clear();
  characters_->Clear();
  // The lists above are emptied in place, so whoever holds them sees it, while the pairs get a new
  // list.
  features_->pairs = New<List<Ref<PairAdjustment>>>();
  atlases = nullptr;
  legacyAtlas = nullptr;
  openAtlas_.reset();
  // BeginAtlas counts the atlases, so the array has to be dropped first, or an asset that is
  // allowed only one would get none.
  if (!releaseAtlas) BeginAtlas();
  // Until this runs the lookups still hold the forgotten glyphs.
  ReadDefinition();
}

bool FontAsset::HasCharacter(char32_t codePoint, bool withFallbacks, bool tryAdding) {
  // With `tryAdding`, an asset may rasterise the character before its fallbacks are asked, so the
  // nearest one able to supply it takes it in.
  const auto holds = [&](FontAsset& asset) { return asset.Find(codePoint, tryAdding) != nullptr; };
  return SearchFallbacks(Ref<FontAsset>(this), withFallbacks, holds) != nullptr;
}

std::vector<uint32_t> FontAsset::FindMissing(std::span<const uint32_t> codePoints,
                                             bool withFallbacks, bool tryAdding) {
  std::vector<uint32_t> missing;
  std::unordered_set<uint32_t> met;
  for (const uint32_t codePoint : codePoints) {
    // The insertion comes first, so a repeated code point is neither looked up nor listed again.
    // The result keeps the order of the input.
    if (met.insert(codePoint).second && !HasCharacter(codePoint, withFallbacks, tryAdding)) {
      missing.push_back(codePoint);
    }
  }
  return missing;
}

std::vector<uint32_t> FontAsset::Add(std::span<const uint32_t> codePoints, bool withFeatures) {
  KeepTables();
  // Taken before FindMissing, which appends the new glyphs, so that those from this place on are
  // the new ones.
  const int known = glyphs_->count();
  std::vector<uint32_t> missing =
      FindMissing(codePoints, /*withFallbacks=*/false, /*tryAdding=*/true);
  const int count = withFeatures ? std::min(glyphs_->count(), kMostGlyphsWithFeatures) : 0;
  // Each new glyph is paired with all before it and with itself, in both orders. With two known
  // glyphs and one added, glyph 2 meets 0, 1 and 2; pairs of known glyphs are not gone through
  // again.
  for (int added = known; added < count; ++added) {
    for (int other = 0; other <= added; ++other) {
      // A table that a bundle delivered may have holes, which the lookups pass over too.
      if (!glyphs_[other]) continue;
      RecordKerning(glyphs_[added]->index, glyphs_[other]->index);
      RecordKerning(glyphs_[other]->index, glyphs_[added]->index);
    }
  }
  return missing;
}

Ref<CharacterElement> FontAsset::Find(char32_t codePoint, bool tryAdding) {
  // This call also builds `glyphLookup_` if needed, which Rasterise and Pack use without a check.
  const Ref<CharacterElement>* known = characterLookup()->Find(codePoint);
  if (known && *known && (*known)->glyph) return *known;
  return tryAdding && population == AtlasPopulation::OnDemand && source_ ? Rasterise(codePoint)
                                                                         : nullptr;
}

float FontAsset::Kerning(uint32_t leftIndex, uint32_t rightIndex) const {
  // A recorded pair wins over the font file, even with an advance of zero. The map is filled by
  // ReadDefinition and is not built here, so before the first read the font file alone answers.
  const auto pair = kerning_.find(PairAdjustment::KeyOf(leftIndex, rightIndex));
  if (pair != kerning_.end()) return pair->second.advance;
  return source_ ? source_->face().Kerning(leftIndex, rightIndex, faceInfo.pointSize) : 0;
}

bool FontAsset::IgnoresSpacing(uint32_t leftIndex, uint32_t rightIndex) const {
  const auto pair = kerning_.find(PairAdjustment::KeyOf(leftIndex, rightIndex));
  return pair != kerning_.end() && pair->second.ignoresSpacing;
}

Ref<FontAsset> FontAsset::TypefaceFor(FontWeight weight, bool italic) const {
  const int index = static_cast<int>(weight);
  // The array may come from a record, so the index is held against its real length and not against
  // `kWeightCount`.
  if (!weights_ || index < 0 || index >= weights_.length()) return nullptr;
  return italic ? weights_[index].italic : weights_[index].regular;
}

DictionaryRef<uint32_t, Ref<Glyph>> FontAsset::glyphLookup() {
  if (!glyphLookup_) ReadDefinition();
  return glyphLookup_;
}

DictionaryRef<uint32_t, Ref<CharacterElement>> FontAsset::characterLookup() {
  if (!characterLookup_) ReadDefinition();
  return characterLookup_;
}

Ref<Texture2D> FontAsset::AtlasAt(int index) const {
  // The legacy atlas answers for index 0 alone, and only while the array has no entries. Pack asks
  // for -1 when there is no atlas, which gives null.
  if (index >= 0 && index < atlasCount()) return atlases[index];
  return index == 0 ? legacyAtlas : nullptr;
}

void FontAsset::DropReferences() {
  // Both lookups go together, as ReadDefinition makes them together; the note then tells labels to
  // let go of this asset's glyphs.
  glyphLookup_ = nullptr;
  characterLookup_ = nullptr;
  weights_ = nullptr;
  openAtlas_.reset();
  NoteChange();
  Super::DropReferences();
}

void FontAsset::KeepTables() {
  if (!glyphs_) glyphs_ = New<List<Ref<Glyph>>>();
  if (!characters_) characters_ = New<List<Ref<CharacterElement>>>();
  if (!features_) features_ = New<FeatureTable>();
  if (!features_->pairs) features_->pairs = New<List<Ref<PairAdjustment>>>();
}

Ref<CharacterElement> FontAsset::Rasterise(char32_t codePoint) {
  const uint32_t index = source_->face().GlyphIndexOf(codePoint);
  // Index 0 counts as the font not having the character.
  if (index == 0) return nullptr;
  Ref<Glyph> glyph;
  // Characters may share a glyph, which is then packed only once.
  if (!glyphLookup_->TryGetValue(index, glyph)) glyph = Pack(index);
  // A failure leaves no record, so the next request tries again.
  if (!glyph) return nullptr;
  const auto character = New<CharacterElement>(codePoint, glyph);
  characters_->Add(character);
  characterLookup_->Set(codePoint, character);
  return character;
}

Ref<Glyph> FontAsset::Pack(uint32_t glyphIndex) {
  GlyphBitmap bitmap = source_->face().Render(glyphIndex, faceInfo.pointSize);
  if (rendering_ == GlyphRendering::Hard) {
    // Hard edges leave two values: 127 becomes 0 and 128 becomes 255.
    for (uint8_t& coverage : bitmap.coverage) coverage = coverage < 128 ? 0 : 255;
  }
  const auto glyph = New<Glyph>(glyphIndex, bitmap.metrics, GlyphRect());
  // A glyph without pixels takes no room: it keeps an empty rectangle but is entered below like
  // the others, for its metrics.
  if (!bitmap.coverage.empty()) {
    const int padding = glyphPadding();
    const GlyphBitmap padded = Padded(bitmap, padding);
    // In an atlas of side 1024 a padded glyph may measure up to 1016. A larger one is refused
    // before an atlas is begun for it.
    if (std::max(padded.width, padded.height) > atlasSide_ - kSmallestAtlas / 2) return nullptr;

    // Scripts may have replaced, resized or destroyed the texture.
    const Ref<Texture2D> last = AtlasAt(atlasCount() - 1);
    const bool isOpen = openAtlas_ && last && last == openAtlas_->texture() &&
                        last->width() == openAtlas_->side() && last->height() == openAtlas_->side();
    std::optional<GlyphRect> place = isOpen ? openAtlas_->Add(padded) : std::nullopt;
    // Reached when the open atlas is full or is no longer the last texture at its own size. The
    // limit on atlases may still refuse a new one.
    if (!place && BeginAtlas()) place = openAtlas_->Add(padded);
    if (!place) return nullptr;
    // The place includes the border and the rectangle does not: a place at (10, 20) with padding 1
    // gives (11, 21).
    glyph->rect = {place->x + padding, place->y + padding, bitmap.width, bitmap.height};
    // Whether it was already open or just begun, the atlas that took the glyph is the last in the
    // array.
    glyph->atlasIndex = atlasCount() - 1;
  }
  glyphs_->Add(glyph);
  glyphLookup_->Set(glyphIndex, glyph);
  return glyph;
}

bool FontAsset::BeginAtlas() {
  if (atlasCount() >= (allowsManyAtlases ? kMostAtlases : 1)) return false;
  // Clamped again, because a record can set the side without passing through Create. The atlas
  // that was open until now takes in no more glyphs.
  openAtlas_.emplace(std::clamp(atlasSide_, kSmallestAtlas, kLargestAtlas));
  std::vector<Ref<Texture2D>> all = atlases ? atlases.ToVector() : std::vector<Ref<Texture2D>>();
  // Added at the end, so that earlier atlases keep the indices by which glyphs name them.
  all.push_back(openAtlas_->texture());
  atlases = Array<Ref<Texture2D>>::Of(all);
  return true;
}

void FontAsset::RecordKerning(uint32_t leftIndex, uint32_t rightIndex) {
  const float kerning = Kerning(leftIndex, rightIndex);
  // Zero is not worth a record, as the font file would give it again. The emplace fails for a pair
  // that is already known, which keeps its record and prevents a second one.
  if (kerning == 0 ||
      !kerning_.emplace(PairAdjustment::KeyOf(leftIndex, rightIndex), PairKerning{kerning}).second)
    return;
  // All of the kerning goes into the first glyph's advance, from which ReadDefinition derives the
  // same value.
  features_->pairs->Add(New<PairAdjustment>(GlyphAdjustment{leftIndex, {.advanceX = kerning}},
                                            GlyphAdjustment{rightIndex, {}}));
}

std::vector<uint32_t> CodePointsOf(const String& text) {
  const std::u16string units = text.ToUtf16();
  std::vector<uint32_t> codePoints;
  // The loop has no step of its own and relies on TakeCharacter to move `at`.
  for (size_t at = 0; at < units.size();) codePoints.push_back(TakeCharacter(units, at));
  return codePoints;
}

String TextOf(std::span<const uint32_t> codePoints) {
  std::u16string units;
  for (const uint32_t codePoint : codePoints) {
    if (codePoint > 0xFFFF) {
      // Beyond 0xFFFF a character takes two units: 0x1F600 gives 0xD83D and 0xDE00. Subtracting
      // 0x10000 leaves the low ten bits as they are, so the second unit does without it.
      units += static_cast<char16_t>(0xD800 | ((codePoint - 0x10000) >> 10 & 0x3FF));
      units += static_cast<char16_t>(0xDC00 | (codePoint & 0x3FF));
    } else {
      units += static_cast<char16_t>(codePoint);
    }
  }
  return String::FromUtf16(units);
}

}  // namespace kr::text_mesh
