#pragma once

#include <algorithm>

#include "base/dictionary.h"
#include "platform/engine/ui/text/font.h"
#include "platform/packages/text_mesh/assets/feature_table.h"
#include "platform/packages/text_mesh/assets/font_records.h"
#include "platform/packages/text_mesh/assets/glyph_asset.h"
#include "platform/packages/text_mesh/assets/text_element.h"

namespace kr::text_mesh {

/// Glyphs that were rasterised at one size, which labels scale to theirs. Glyphs never move: when
/// the atlas is full another is begun, or the asset takes in no more.
class FontAsset : public Extends<FontAsset, GlyphAsset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.FontAsset", Module::TextMesh);
  static void Reflect(MemberTable& members);

  static constexpr int kWeightCount = static_cast<int>(FontWeight::Black) + 1;

  /// Atlases are square, with the longer of the two sides.
  static Ref<FontAsset> Create(const Ref<Font>& font, int pointSize, int padding,
                               GlyphRendering rendering, int atlasWidth, int atlasHeight,
                               AtlasPopulation population, bool manyAtlases);
  static Ref<FontAsset> Create(const Ref<Font>& font);
  /// Over the engine's default font.
  static Ref<FontAsset> Default();

  static String CharactersOf(FontAsset& asset);
  static Array<int> CodePointsOf(FontAsset& asset);

  /// Rebuilds the lookups from the tables.
  void ReadDefinition();
  /// Forgets all glyphs. The atlas stays, emptied, unless it is released.
  void ClearData(bool releaseAtlas);

  bool HasCharacter(int codePoint) { return Find(codePoint, /*tryAdding=*/false) != nullptr; }
  bool HasCharacter(char32_t codePoint, bool withFallbacks, bool tryAdding);
  /// Those of the code points that it does not have, each once.
  std::vector<uint32_t> FindMissing(std::span<const uint32_t> codePoints, bool withFallbacks,
                                    bool tryAdding);
  /// Gives those that it could not add. With `withFeatures` their kerning enters the feature table.
  std::vector<uint32_t> Add(std::span<const uint32_t> codePoints, bool withFeatures);

  /// Its own element for a code point, or null.
  Ref<CharacterElement> Find(char32_t codePoint, bool tryAdding);
  /// What to add to the advance between two of its glyphs.
  float Kerning(uint32_t leftIndex, uint32_t rightIndex) const;
  /// Whether the pair's record keeps a label's character spacing from coming between them.
  bool IgnoresSpacing(uint32_t leftIndex, uint32_t rightIndex) const;
  /// The asset that stands in at that weight and slant, or null.
  Ref<FontAsset> TypefaceFor(FontWeight weight, bool italic) const;

  Ref<Font> source() const { return source_; }
  ListRef<Ref<Glyph>> glyphs() const { return glyphs_; }
  ListRef<Ref<CharacterElement>> characters() const { return characters_; }
  DictionaryRef<uint32_t, Ref<Glyph>> glyphLookup();
  DictionaryRef<uint32_t, Ref<CharacterElement>> characterLookup();
  Ref<FeatureTable> features() const { return features_; }
  Array<WeightPair> weights() const { return weights_; }

  /// Null if there is none.
  Ref<Texture2D> AtlasAt(int index) const;
  Ref<Texture2D> firstAtlas() const { return AtlasAt(0); }
  int atlasCount() const { return atlases ? atlases.length() : 0; }
  int atlasSide() const { return atlasSide_; }
  int atlasPadding() const { return padding_; }
  /// The empty texels that the atlas keeps round each glyph that it packs.
  int glyphPadding() const { return std::clamp(padding_, 0, kMostPadding); }
  static constexpr int kMostPadding = 16;
  GlyphRendering rendering() const { return rendering_; }

  AtlasPopulation population = AtlasPopulation::Fixed;
  Array<Ref<Texture2D>> atlases;
  /// Where older assets keep their only atlas.
  Ref<Texture2D> legacyAtlas;
  bool allowsManyAtlases = false;
  ListRef<Ref<FontAsset>> fallbacks = New<List<Ref<FontAsset>>>();
  /// What `Create` made it with; a script may keep its own notes there.
  CreationSettings creationSettings;

  /// How much strokes are thickened and glyphs set apart, in hundredths of the font size.
  float normalThickening = 0;
  float normalSpacing = 0;
  float boldThickening = 4;
  float boldSpacing = 4;
  /// Hundredths to the right for each unit upwards.
  uint8_t italicSlant = 20;
  /// In spaces.
  uint8_t tabSize = 4;

 protected:
  void DropReferences() override;

 private:
  /// A record may give a table as null, which then stands for an empty one.
  void KeepTables();
  Ref<CharacterElement> Rasterise(char32_t codePoint);
  Ref<Glyph> Pack(uint32_t glyphIndex);
  bool BeginAtlas();
  void RecordKerning(uint32_t leftIndex, uint32_t rightIndex);

  Ref<Font> source_;
  int atlasSide_ = 1024;
  int padding_ = 1;
  GlyphRendering rendering_ = GlyphRendering::Smooth;
  ListRef<Ref<Glyph>> glyphs_ = New<List<Ref<Glyph>>>();
  ListRef<Ref<CharacterElement>> characters_ = New<List<Ref<CharacterElement>>>();
  Ref<FeatureTable> features_ = New<FeatureTable>();
  Array<WeightPair> weights_ = Array<WeightPair>::OfLength(kWeightCount);

  DictionaryRef<uint32_t, Ref<Glyph>> glyphLookup_;
  DictionaryRef<uint32_t, Ref<CharacterElement>> characterLookup_;
  struct PairKerning {
    float advance = 0;
    bool ignoresSpacing = false;
  };
  /// From the feature table, as it was when the definition was last read, and what the font file
  /// gave since.
  std::unordered_map<uint64_t, PairKerning> kerning_;
  /// The last atlas, while there may be room in it.
  std::optional<GlyphAtlas> openAtlas_;
};

std::vector<uint32_t> CodePointsOf(const String& text);
String TextOf(std::span<const uint32_t> codePoints);

}  // namespace kr::text_mesh
