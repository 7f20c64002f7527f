/*
 * Describes fonts, sprite assets, styles, gradients and the records they use to the script
 * bindings. Font and sprite assets share one template, and the two kinds of character share
 * another for their constructors. The character queries of a font need the most adapting: scripts
 * pass strings or arrays and expect a bool, often with the missing characters, while the C++ side
 * works on code points and returns those left over. AddGlyphAssetRows registers the types, then
 * lists and dictionaries of some of them.
 */
#include "bindings/library/list_family.h"
#include "bindings/library/table_families.h"
#include "platform/packages/text_mesh/layout/label_settings.h"

namespace kr {
namespace {

using namespace text_mesh;

// The part that font and sprite assets have in common. The instance number is a member of
// EngineObject, so Asset has to derive from that class.
template <class Asset>
void DescribeGlyphAsset(Wrap<Asset>& w) {
  w.template Constructor<>();
  w.Property("version", [](Asset& self) { return self.version(); });
  w.Property("instanceId", kMember<&EngineObject::instanceId>);
  // The return type auto& is needed: a lambda without it returns by value, and a write to that
  // copy would never reach the asset. The two lambdas below do the same.
  w.Field(
      "nameHash", [](Asset & self) -> auto& { return self.nameHash; });
  w.Field(
      "material", [](Asset & self) -> auto& { return self.material; });
  w.Field(
      "materialHash", [](Asset & self) -> auto& { return self.materialHash; });
}

// Adapts the font's character calls to the script signatures. Queries on whole texts go through
// FindMissing and additions through Add; both return the code points left over, and an empty
// result becomes true.
void DescribeCharacterQueries(Wrap<FontAsset>& w) {
  // An int can hold a code point beyond U+FFFF, such as U+1F600. The char16_t form below carries a
  // single UTF-16 unit and cannot.
  w.Method("HasCharacter(codePoint)",
           [](FontAsset& self, int codePoint) { return self.HasCharacter(codePoint); });
  w.Method("HasCharacter(character, withFallbacks, tryAdding)",
           [](FontAsset& self, char16_t character, bool withFallbacks, bool tryAdding) {
             return self.HasCharacter(character, withFallbacks, tryAdding);
           });
  // Passes false for both flags, so fallbacks and adding are off. The missing code points are
  // turned into UTF-16 units, and one beyond U+FFFF takes two places: if A and U+1F600 are
  // missing, the list holds 0x0041, 0xD83D and 0xDE00. The list is set on success too, and is then
  // empty.
  w.Method("HasCharacters(text, missing)", [](FontAsset& self, const String& text,
                                              Out<ListRef<char16_t>> missing) {
    missing =
        List<char16_t>::Of(TextOf(self.FindMissing(CodePointsOf(text), false, false)).ToUtf16());
    return (*missing)->empty();
  });
  // The caller chooses both flags here, and the array holds whole code points, so U+1F600 takes
  // one place and not two.
  w.Method("HasCharacters(text, missing, withFallbacks, tryAdding)",
           [](FontAsset& self, const String& text, Out<Array<uint32_t>> missing, bool withFallbacks,
              bool tryAdding) {
             missing = Array<uint32_t>::Of(
                 self.FindMissing(CodePointsOf(text), withFallbacks, tryAdding));
             return missing->length() == 0;
           });
  w.Method("HasCharacters(text)", [](FontAsset& self, const String& text) {
    return self.FindMissing(CodePointsOf(text), false, false).empty();
  });
  // True means that nothing was left over. If 65 and 66 are given and Add returns 66, the result
  // is false; false alone does not say that nothing was added.
  w.Method("TryAddCharacters(added, withFeatures)",
           [](FontAsset& self, const Array<uint32_t>& added, bool withFeatures) {
             return self.Add(added.span(), withFeatures).empty();
           });
  // Add runs once, and its result serves both the out array and the return value. A second call
  // for the return value would repeat the adding.
  w.Method("TryAddCharacters(added, missing, withFeatures)",
           [](FontAsset& self, const Array<uint32_t>& added, Out<Array<uint32_t>> missing,
              bool withFeatures) {
             missing = Array<uint32_t>::Of(self.Add(added.span(), withFeatures));
             return missing->length() == 0;
           });
  // Has the same script text as the array form above; the type of the first parameter tells them
  // apart. The string is turned into code points first, so both forms end in the same Add.
  w.Method("TryAddCharacters(added, withFeatures)",
           [](FontAsset& self, const String& added, bool withFeatures) {
             return self.Add(CodePointsOf(added), withFeatures).empty();
           });
  // The leftover characters come back as a string here, not as an array of code points.
  w.Method("TryAddCharacters(added, missing, withFeatures)",
           [](FontAsset& self, const String& added, Out<String> missing, bool withFeatures) {
             missing = TextOf(self.Add(CodePointsOf(added), withFeatures));
             return missing->empty();
           });
}

void Describe(Wrap<FontAsset>& w) {
  DescribeGlyphAsset(w);
  w.Static<Overload<const Ref<Font>&>(&FontAsset::Create)>("Create(font)");
  // The types given to Overload must match the C++ declaration exactly, and the names must follow
  // in the same order. Four of the eight parameters are plain ints, so exchanged names would
  // compile and mislead script callers.
  w.Static<Overload<const Ref<Font>&, int, int, GlyphRendering, int, int, AtlasPopulation, bool>(
      &FontAsset::Create)>(
      "Create(font, pointSize, padding, rendering, atlasWidth, atlasHeight, population, "
      "manyAtlases)");
  w.Static<&FontAsset::CharactersOf>("CharactersOf(asset)");
  w.Static<&FontAsset::CodePointsOf>("CodePointsOf(asset)");
  w.Method<&FontAsset::ReadDefinition>("ReadDefinition");
  DescribeCharacterQueries(w);
  w.Method<&FontAsset::ClearData>("ClearData(releaseAtlas)");
  w.Property<&FontAsset::source>("source");
  w.Property<&FontAsset::glyphs>("glyphs");
  w.Property<&FontAsset::glyphLookup>("glyphLookup");
  w.Property<&FontAsset::characters>("characters");
  w.Property<&FontAsset::characterLookup>("characterLookup");
  w.Property<&FontAsset::firstAtlas>("firstAtlas");
  w.Property<&FontAsset::atlasCount>("atlasCount");
  w.Property<&FontAsset::atlasPadding>("atlasPadding");
  w.Property<&FontAsset::rendering>("rendering");
  w.Property<&FontAsset::features>("features");
  w.Property<&FontAsset::weights>("weights");
  // Width and height are both read from atlasSide, so the two script names give the same number.
  w.Property<&FontAsset::atlasSide>("atlasWidth");
  w.Property<&FontAsset::atlasSide>("atlasHeight");
  w.AutoProperty(
      "faceInfo", [](FontAsset & self) -> auto& { return self.faceInfo; });
  w.AutoProperty<&FontAsset::population>("population");
  w.AutoProperty<&FontAsset::atlases>("atlases");
  w.AutoProperty<&FontAsset::allowsManyAtlases>("allowsManyAtlases");
  w.AutoProperty<&FontAsset::fallbacks>("fallbacks");
  w.AutoProperty<&FontAsset::creationSettings>("creationSettings");
  w.Field<&FontAsset::legacyAtlas>("legacyAtlas");
  w.Field<&FontAsset::normalThickening>("normalThickening");
  w.Field<&FontAsset::normalSpacing>("normalSpacing");
  w.Field<&FontAsset::boldThickening>("boldThickening");
  w.Field<&FontAsset::boldSpacing>("boldSpacing");
  w.Field<&FontAsset::italicSlant>("italicSlant");
  w.Field<&FontAsset::tabSize>("tabSize");
}

void Describe(Wrap<SpriteAsset>& w) {
  DescribeGlyphAsset(w);
  w.Method<&SpriteAsset::UpdateLookups>("UpdateLookups");
  w.Method<&SpriteAsset::IndexOfHash>("IndexOfHash(hash)");
  w.Method<&SpriteAsset::IndexOfCodePoint>("IndexOfCodePoint(codePoint)");
  w.Method<&SpriteAsset::IndexOfName>("IndexOfName(name)");
  w.Method<&SpriteAsset::SortGlyphs>("SortGlyphs");
  w.Static<&SpriteAsset::SearchByCodePoint>(
      "SearchByCodePoint(asset, codePoint, withFallbacks, index)");
  w.Static<&SpriteAsset::SearchByHash>("SearchByHash(asset, hash, withFallbacks, index)");
  // Returned by value and without a setter, whereas the font exposes its faceInfo by reference.
  w.Property("faceInfo", [](SpriteAsset& self) { return self.faceInfo; });
  w.Property<&SpriteAsset::characters>("characters");
  w.Property<&SpriteAsset::characterLookup>("characterLookup");
  w.Property<&SpriteAsset::glyphs>("glyphs");
  w.Field<&SpriteAsset::sheet>("sheet");
  w.Field<&SpriteAsset::legacySprites>("legacySprites");
  w.Field<&SpriteAsset::fallbacks>("fallbacks");
}

void Describe(Wrap<GradientPreset>& w) {
  w.Constructor<>();
  w.Constructor<Color>("(color)");
  // The corners go row by row, top before bottom and left before right. All four have the same
  // type, so a swap would still compile.
  w.Constructor<Color, Color, Color, Color>("(topLeft, topRight, bottomLeft, bottomRight)");
  w.Field<&GradientPreset::shape>("shape");
  w.Field<&GradientPreset::topLeft>("topLeft");
  w.Field<&GradientPreset::topRight>("topRight");
  w.Field<&GradientPreset::bottomLeft>("bottomLeft");
  w.Field<&GradientPreset::bottomRight>("bottomRight");
}

void Describe(Wrap<CornerColors>& w) {
  w.Field<&CornerColors::topLeft>("topLeft");
  w.Field<&CornerColors::topRight>("topRight");
  w.Field<&CornerColors::bottomLeft>("bottomLeft");
  w.Field<&CornerColors::bottomRight>("bottomRight");
}

void Describe(Wrap<StyleSheet>& w) {
  w.Constructor<>();
  // Scripts can look a style up by hash or by name under one method name; Overload separates the
  // two by parameter type.
  w.Method<Overload<int>(&StyleSheet::Find)>("Find(hash)");
  w.Method<Overload<const String&>(&StyleSheet::Find)>("Find(name)");
  w.Method<&StyleSheet::Refresh>("Refresh");
}

// No constructor is listed, so this description gives scripts no way to make a style themselves.
void Describe(Wrap<TextStyle>& w) {
  w.Method<&TextStyle::Refresh>("Refresh");
  w.Property<&TextStyle::normal>("normal");
  w.Property<&TextStyle::opening>("opening");
  w.Property<&TextStyle::closing>("closing");
  w.Property<&TextStyle::openingCodePoints>("openingCodePoints");
  w.Property<&TextStyle::closingCodePoints>("closingCodePoints");
  w.AutoProperty<&TextStyle::name>("name");
  w.AutoProperty<&TextStyle::nameHash>("nameHash");
}

void Describe(Wrap<TextElement>& w) {
  w.Constructor<>();
  w.Property<&TextElement::kind>("kind");
  w.AutoProperty<&TextElement::codePoint>("codePoint");
  w.AutoProperty<&TextElement::glyph>("glyph");
  w.AutoProperty<&TextElement::glyphIndex>("glyphIndex");
  w.AutoProperty<&TextElement::scale>("scale");
}

/// An element does not remember its asset, which finds it through its own tables.
template <class Element, class Asset, class Shape>
void DescribeElementConstructors(Wrap<Element>& w) {
  w.template Constructor<>();
  w.template Constructor<uint32_t, const Ref<Shape>&>("(codePoint, glyph)");
  // The asset is accepted but not used: its parameter has no name, and the element is built from
  // the code point and the glyph alone. A call with (65, font, glyph) therefore builds the same
  // element as (65, glyph).
  w.Constructor("(codePoint, asset, glyph)",
                [](uint32_t codePoint, const Ref<Asset>&, const Ref<Shape>& glyph) {
                  return New<Element>(codePoint, glyph);
                });
}

void Describe(Wrap<SpriteCharacter>& w) {
  DescribeElementConstructors<SpriteCharacter, SpriteAsset, SpriteGlyph>(w);
  w.AutoProperty<&SpriteCharacter::name>("name");
  w.Property<&SpriteCharacter::nameHash>("nameHash");
}

void Describe(Wrap<SpriteGlyph>& w) {
  w.Constructor<>();
  w.Constructor<uint32_t, GlyphMetrics, GlyphRect, float, int>(
      "(index, metrics, rect, scale, atlasIndex)");
  w.Constructor<uint32_t, GlyphMetrics, GlyphRect, float, int, const Ref<Sprite>&>(
      "(index, metrics, rect, scale, atlasIndex, sprite)");
  w.Field<&SpriteGlyph::sprite>("sprite");
}

void Describe(Wrap<LegacyElement>& w) {
  w.Constructor<>();
  w.Field<&LegacyElement::id>("id");
  w.Field<&LegacyElement::x>("x");
  w.Field<&LegacyElement::y>("y");
  w.Field<&LegacyElement::width>("width");
  w.Field<&LegacyElement::height>("height");
  w.Field<&LegacyElement::bearingX>("bearingX");
  w.Field<&LegacyElement::bearingY>("bearingY");
  w.Field<&LegacyElement::advance>("advance");
  w.Field<&LegacyElement::scale>("scale");
}

void Describe(Wrap<LegacySprite>& w) {
  w.Constructor<>();
  w.Field<&LegacySprite::name>("name");
  w.Field<&LegacySprite::nameHash>("nameHash");
  w.Field<&LegacySprite::codePoint>("codePoint");
  w.Field<&LegacySprite::pivot>("pivot");
  w.Field<&LegacySprite::sprite>("sprite");
}

void Describe(Wrap<FeatureTable>& w) {
  w.Constructor<>();
  w.Method<&FeatureTable::SortPairs>("SortPairs");
  w.AutoProperty<&FeatureTable::pairs>("pairs");
}

void Describe(Wrap<PairAdjustment>& w) {
  // A pair is built from its two halves. The flags are not among the constructor's arguments and
  // have a property of their own.
  w.Constructor<GlyphAdjustment, GlyphAdjustment>("(first, second)");
  w.AutoProperty<&PairAdjustment::first>("first");
  w.AutoProperty<&PairAdjustment::second>("second");
  w.AutoProperty<&PairAdjustment::flags>("flags");
}

void Describe(Wrap<GlyphAdjustment>& w) {
  w.AutoProperty<&GlyphAdjustment::glyphIndex>("glyphIndex");
  w.AutoProperty<&GlyphAdjustment::values>("values");
}

void Describe(Wrap<GlyphValues>& w) {
  // op_Addition is the name under which .NET languages find the + operator, so this text has to
  // stay exactly as it is. The operands are taken by value, and the sum is a new value.
  w.Operator("op_Addition(left, right)",
             [](GlyphValues left, GlyphValues right) { return left + right; });
  w.AutoProperty<&GlyphValues::shiftX>("shiftX");
  w.AutoProperty<&GlyphValues::shiftY>("shiftY");
  w.AutoProperty<&GlyphValues::advanceX>("advanceX");
  w.AutoProperty<&GlyphValues::advanceY>("advanceY");
}

void Describe(Wrap<WeightPair>& w) {
  w.Field<&WeightPair::regular>("regular");
  w.Field<&WeightPair::italic>("italic");
}

void Describe(Wrap<CreationSettings>& w) {
  w.Field<&CreationSettings::sourceName>("sourceName");
  w.Field<&CreationSettings::sourceId>("sourceId");
  w.Field<&CreationSettings::samplingMode>("samplingMode");
  w.Field<&CreationSettings::pointSize>("pointSize");
  w.Field<&CreationSettings::padding>("padding");
  w.Field<&CreationSettings::packingMode>("packingMode");
  w.Field<&CreationSettings::atlasWidth>("atlasWidth");
  w.Field<&CreationSettings::atlasHeight>("atlasHeight");
  w.Field<&CreationSettings::selectionMode>("selectionMode");
  w.Field<&CreationSettings::characters>("characters");
  w.Field<&CreationSettings::referencedFontId>("referencedFontId");
  w.Field<&CreationSettings::referencedTextId>("referencedTextId");
  w.Field<&CreationSettings::style>("style");
  w.Field<&CreationSettings::styleModifier>("styleModifier");
  w.Field<&CreationSettings::rendering>("rendering");
  w.Field<&CreationSettings::includesFeatures>("includesFeatures");
}

}  // namespace

void AddGlyphAssetRows(Rows& rows) {
  rows.Add<FontAsset>(Describe);
  rows.Add<SpriteAsset>(Describe);
  rows.Add<GradientPreset>(Describe);
  rows.Add<CornerColors>(Describe);
  rows.Add<StyleSheet>(Describe);
  rows.Add<TextStyle>(Describe);
  rows.Add<TextElement>(Describe);
  // CharacterElement has no Describe overload, so the constructor template is its whole
  // description. All three template arguments are spelled out, because the asset and glyph types
  // cannot be deduced from Wrap.
  rows.Add<CharacterElement>(DescribeElementConstructors<CharacterElement, FontAsset, Glyph>);
  rows.Add<SpriteCharacter>(Describe);
  rows.Add<SpriteGlyph>(Describe);
  rows.Add<LegacyElement>(Describe);
  rows.Add<LegacySprite>(Describe);
  rows.Add<FeatureTable>(Describe);
  rows.Add<PairAdjustment>(Describe);
  rows.Add<GlyphAdjustment>(Describe);
  rows.Add<GlyphValues>(Describe);
  rows.Add<WeightPair>(Describe);
  rows.Add<CreationSettings>(Describe);

  AddList<Ref<CharacterElement>>(rows);
  AddList<Ref<FontAsset>>(rows);
  AddList<Ref<LegacySprite>>(rows);
  AddList<Ref<PairAdjustment>>(rows);
  AddList<Ref<SpriteAsset>>(rows);
  AddList<Ref<SpriteCharacter>>(rows);
  AddList<Ref<SpriteGlyph>>(rows);
  // The key type is part of the dictionary type, so both rows name it in full. 32 bits are enough
  // for any Unicode code point.
  AddDictionary<uint32_t, Ref<CharacterElement>>(rows);
  AddDictionary<uint32_t, Ref<SpriteCharacter>>(rows);
}

}  // namespace kr
