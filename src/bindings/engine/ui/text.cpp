#include "bindings/wrap/rows.h"
#include "bindings/wrap/value_equality.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/text/font.h"
#include "platform/engine/ui/text/text_generator.h"

namespace kr {
namespace {

void Describe(Wrap<Font>& w) {
  w.Constructor<>();
  w.Constructor("(name)", [](const String& name) {
    return Font::CreateDynamicFontFromOSFont(std::span(&name, 1), Font::kDefaultSize);
  });
  w.Static<&Font::Default>("Default");
  w.Static<&Font::FromBytes>("FromBytes(file)");
  w.Static("CreateDynamicFontFromOSFont(name, size)", [](const String& name, int size) {
    return Font::CreateDynamicFontFromOSFont(std::span(&name, 1), size);
  });
  w.Static("CreateDynamicFontFromOSFont(names, size)",
           [](const std::vector<String>& names, int size) {
             return Font::CreateDynamicFontFromOSFont(names, size);
           });
  w.Static<&Font::GetOSInstalledFontNames>("GetOSInstalledFontNames");
  w.Method<&Font::GetFaceInfo>("GetFaceInfo(size)");
  w.Method<&Font::HasCharacter>("HasCharacter(character)");
  w.Method("RequestCharacters(characters)",
           [](Font& self, const String& characters) { self.RequestCharacters(characters, 0, {}); });
  w.Method("RequestCharacters(characters, size)",
           [](Font& self, const String& characters, int size) {
             self.RequestCharacters(characters, size, {});
           });
  w.Method<&Font::RequestCharacters>("RequestCharacters(characters, size, style)");
  w.Method<&Font::GetCharacterInfo>("GetCharacterInfo(character, info, size, style)");
  w.Method("GetCharacterInfo(character, info, size)",
           [](Font& self, char16_t character, Out<CharacterInfo> info, int size) {
             return self.GetCharacterInfo(character, info, size);
           });
  w.Method("GetCharacterInfo(character, info)",
           [](Font& self, char16_t character, Out<CharacterInfo> info) {
             return self.GetCharacterInfo(character, info);
           });
  w.Static<&Font::GetMaxVertsForString>("GetMaxVertsForString(text)");
  w.Property<&Font::texture>("texture");
  w.Property<&Font::lineHeight>("lineHeight");
  w.Property<&Font::ascent>("ascent");
  w.AutoProperty<&Font::fontSize>("fontSize");
  w.Property<&Font::dynamic>("dynamic");
  w.Property<&Font::fontNames, &Font::setFontNames>("fontNames");
  w.Property<&Font::material, &Font::setMaterial>("material");
  w.Property(
      "characterInfo", kMember<&Font::characterInfo>,
      [](Font& self, const std::vector<CharacterInfo>& infos) { self.setCharacterInfo(infos); });
  w.Event<&Font::textureRebuilt>("textureRebuilt");
}

void Describe(Wrap<TextGenerator>& w) {
  w.Constructor<>();
  w.Constructor<int>("(characters)");
  w.Method<&TextGenerator::Generate>("Generate(text, settings)");
  w.Method<&TextGenerator::Populate>("Populate(text, settings)");
  w.Method("PopulateWithErrors(text, settings, context)",
           [](TextGenerator& self, const String& text, const TextSettings& settings,
              const Ref<GameObject>& /*context*/) { return self.Populate(text, settings); });
  w.Method<&TextGenerator::IsCurrent>("IsCurrent(text, settings)");
  w.Method<&TextGenerator::Invalidate>("Invalidate");
  w.Method<&TextGenerator::GetPreferredWidth>("GetPreferredWidth(text, settings)");
  w.Method<&TextGenerator::GetPreferredHeight>("GetPreferredHeight(text, settings)");
  w.Method<&TextGenerator::GetVertices>("GetVertices(into)");
  w.Method<&TextGenerator::GetCharacters>("GetCharacters(into)");
  w.Method<&TextGenerator::GetLines>("GetLines(into)");
  w.Method<&TextGenerator::LineOf>("LineOf(characterIndex)");
  w.Method<&TextGenerator::CharacterAt>("CharacterAt(point)");
  w.Method<&TextGenerator::GetVerticesArray>("GetVerticesArray");
  w.Method<&TextGenerator::GetCharactersArray>("GetCharactersArray");
  w.Method<&TextGenerator::GetLinesArray>("GetLinesArray");
  w.Property<&TextGenerator::vertexCount>("vertexCount");
  w.Property<&TextGenerator::characterCount>("characterCount");
  w.Property<&TextGenerator::lineCount>("lineCount");
  w.Property<&TextGenerator::characterCountVisible>("characterCountVisible");
  w.Property<&TextGenerator::rectExtents>("rectExtents");
  w.Property<&TextGenerator::fontSizeUsedForBestFit>("fontSizeUsedForBestFit");
  w.Property<&TextGenerator::vertices>("verts");
  w.Property<&TextGenerator::characters>("characters");
  w.Property<&TextGenerator::lines>("lines");
}

void Describe(Wrap<Glyph>& w) {
  w.Constructor<>();
  w.Constructor("(index, metrics, rect)", [](uint32_t index, GlyphMetrics metrics, GlyphRect rect) {
    return New<Glyph>(index, metrics, rect);
  });
  w.Constructor<uint32_t, GlyphMetrics, GlyphRect, float, int>(
      "(index, metrics, rect, scale, atlasIndex)");
  w.Constructor("(other)", [](const Ref<Glyph>& other) {
    if (!other) ThrowArgumentNull("glyph");
    return New<Glyph>(*other);
  });
  w.Method("Compare(other)",
           [](Glyph& self, const Ref<Glyph>& other) { return other && self.Compare(*other); });
  w.AutoProperty<&Glyph::index>("index");
  w.AutoProperty<&Glyph::metrics>("metrics");
  w.AutoProperty<&Glyph::rect>("rect");
  w.AutoProperty<&Glyph::scale>("scale");
  w.AutoProperty<&Glyph::atlasIndex>("atlasIndex");
}

void Describe(Wrap<GlyphMetrics>& w) {
  DescribeEquality(w);
  w.AutoProperty<&GlyphMetrics::width>("width");
  w.AutoProperty<&GlyphMetrics::height>("height");
  w.AutoProperty<&GlyphMetrics::bearingX>("bearingX");
  w.AutoProperty<&GlyphMetrics::bearingY>("bearingY");
  w.AutoProperty<&GlyphMetrics::advance>("advance");
}

void Describe(Wrap<GlyphRect>& w) {
  DescribeEquality(w);
  w.Property("zero", []() { return GlyphRect{}; });
  w.AutoProperty<&GlyphRect::x>("x");
  w.AutoProperty<&GlyphRect::y>("y");
  w.AutoProperty<&GlyphRect::width>("width");
  w.AutoProperty<&GlyphRect::height>("height");
}

void Describe(Wrap<CharacterInfo>& w) {
  w.Field<&CharacterInfo::character>("character");
  w.Field<&CharacterInfo::size>("size");
  w.Field<&CharacterInfo::style>("style");
  w.Field<&CharacterInfo::metrics>("metrics");
  w.Field<&CharacterInfo::uv>("uv");
  w.Property<&CharacterInfo::advance, &CharacterInfo::setAdvance>("advance");
  w.Property<&CharacterInfo::glyphWidth, &CharacterInfo::setGlyphWidth>("glyphWidth");
  w.Property<&CharacterInfo::glyphHeight, &CharacterInfo::setGlyphHeight>("glyphHeight");
  w.Property<&CharacterInfo::bearing, &CharacterInfo::setBearing>("bearing");
  w.Property<&CharacterInfo::minY, &CharacterInfo::setMinY>("minY");
  w.Property<&CharacterInfo::maxY, &CharacterInfo::setMaxY>("maxY");
  w.Property<&CharacterInfo::uvBottomLeft, &CharacterInfo::setUvBottomLeft>("uvBottomLeft");
  w.Property<&CharacterInfo::uvBottomRight, &CharacterInfo::setUvBottomRight>("uvBottomRight");
  w.Property<&CharacterInfo::uvTopLeft, &CharacterInfo::setUvTopLeft>("uvTopLeft");
  w.Property<&CharacterInfo::uvTopRight, &CharacterInfo::setUvTopRight>("uvTopRight");
}

void Describe(Wrap<FaceInfo>& w) {
  w.Method("Equals(other)",
           [](const FaceInfo& self, const FaceInfo& other) { return self == other; });
  w.AutoProperty<&FaceInfo::familyName>("familyName");
  w.AutoProperty<&FaceInfo::styleName>("styleName");
  w.AutoProperty<&FaceInfo::pointSize>("pointSize");
  w.AutoProperty<&FaceInfo::lineHeight>("lineHeight");
  w.AutoProperty<&FaceInfo::ascent>("ascent");
  w.AutoProperty<&FaceInfo::descent>("descent");
  w.AutoProperty<&FaceInfo::underlineOffset>("underlineOffset");
  w.AutoProperty<&FaceInfo::underlineThickness>("underlineThickness");
  w.AutoProperty<&FaceInfo::faceIndex>("faceIndex");
  w.AutoProperty<&FaceInfo::scale>("scale");
  w.AutoProperty<&FaceInfo::capLine>("capLine");
  w.AutoProperty<&FaceInfo::meanLine>("meanLine");
  w.AutoProperty<&FaceInfo::baseline>("baseline");
  w.AutoProperty<&FaceInfo::superscriptOffset>("superscriptOffset");
  w.AutoProperty<&FaceInfo::superscriptSize>("superscriptSize");
  w.AutoProperty<&FaceInfo::subscriptOffset>("subscriptOffset");
  w.AutoProperty<&FaceInfo::subscriptSize>("subscriptSize");
  w.AutoProperty<&FaceInfo::strikethroughOffset>("strikethroughOffset");
  w.AutoProperty<&FaceInfo::strikethroughThickness>("strikethroughThickness");
}

void Describe(Wrap<TextSettings>& w) {
  w.Constructor<>();
  w.Method("Equals(other)",
           [](const TextSettings& self, const TextSettings& other) { return self == other; });
  w.Field<&TextSettings::font>("font");
  w.Field<&TextSettings::fontSize>("fontSize");
  w.Field<&TextSettings::fontStyle>("fontStyle");
  w.Field<&TextSettings::color>("color");
  w.Field<&TextSettings::lineSpacing>("lineSpacing");
  w.Field<&TextSettings::alignment>("alignment");
  w.Field<&TextSettings::wrap>("wrap");
  w.Field<&TextSettings::truncate>("truncate");
  w.Field<&TextSettings::area>("area");
  w.Field<&TextSettings::pixelsPerUnit>("pixelsPerUnit");
  w.Field<&TextSettings::resizeTextForBestFit>("resizeTextForBestFit");
  w.Field<&TextSettings::resizeTextMinSize>("resizeTextMinSize");
  w.Field<&TextSettings::resizeTextMaxSize>("resizeTextMaxSize");
  w.Property<&TextSettings::generationExtents, &TextSettings::setGenerationExtents>(
      "generationExtents");
  w.Property<&TextSettings::pivot, &TextSettings::setPivot>("pivot");
  w.Property("scaleFactor", kMember<&TextSettings::pixelsPerUnit>,
             [](TextSettings& self, float scale) { self.pixelsPerUnit = scale; });
  w.Property<&TextSettings::horizontalOverflow, &TextSettings::setHorizontalOverflow>(
      "horizontalOverflow");
  w.Property<&TextSettings::verticalOverflow, &TextSettings::setVerticalOverflow>(
      "verticalOverflow");
}

void Describe(Wrap<UICharacterInfo>& w) {
  w.Field<&UICharacterInfo::position>("position");
  w.Field<&UICharacterInfo::width>("width");
}

void Describe(Wrap<UILineInfo>& w) {
  w.Field<&UILineInfo::firstCharacter>("firstCharacter");
  w.Field<&UILineInfo::top>("top");
  w.Field<&UILineInfo::height>("height");
  w.Field<&UILineInfo::width>("width");
}

}  // namespace

void AddTextRows(Rows& rows) {
  rows.Add<Font>(Describe);
  rows.Add<TextGenerator>(Describe);
  rows.Add<Glyph>(Describe);
  rows.Add<GlyphMetrics>(Describe);
  rows.Add<GlyphRect>(Describe);
  rows.Add<CharacterInfo>(Describe);
  rows.Add<FaceInfo>(Describe);
  rows.Add<TextSettings>(Describe);
  rows.Add<UICharacterInfo>(Describe);
  rows.Add<UILineInfo>(Describe);
}

}  // namespace kr
