/*
 * Checks text from line breaking and best fit down to glyph records, font lookup and the atlas
 * texture that glyphs are drawn from. Some tests call TextGenerator directly with a TextSettings
 * and read its lines and vertices, while others step frames with Text labels and read what their
 * canvas renderers hold. Labels with the default font share its atlas, so one label's request can
 * move the glyphs of another. Characters are recorded by size, so a lookup must name the size that
 * was requested.
 */
#include "platform/engine/ui/graphics/text.h"

#include <gmock/gmock.h>

#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/ui/text/font.h"
#include "platform/engine/ui/ui_test.h"

namespace kr {
namespace {

using TextTest = UITest;

TEST_F(TextTest, LinesBreakAfterSpacesAtNewlinesAndInsideLongWords) {
  const auto generator = New<TextGenerator>();
  TextSettings settings;
  // The area is exactly four zeros wide, which makes the expected starts countable by hand. The
  // lambda below reads settings by reference, so later changes to them apply to its next call.
  settings.area = {0, 0, generator->GetPreferredWidth("0000", settings), 40};
  const auto startsOf = [&](const char* text) {
    generator->Generate(text, settings);
    std::vector<int> starts;
    for (const UILineInfo& line : generator->lines()) starts.push_back(line.firstCharacter);
    return starts;
  };
  using Starts = std::vector<int>;
  EXPECT_EQ(startsOf(nullptr), Starts({0}));
  EXPECT_EQ(startsOf("0000"), Starts({0}));
  // The break comes after the space, so the space belongs to the line it ends: "00 " holds
  // characters 0 to 2 and the next word starts at 3.
  EXPECT_EQ(startsOf("00 000 0"), Starts({0, 3, 7}));
  EXPECT_EQ(startsOf("0000   0"), Starts({0, 7}));
  // A newline at the very end opens one more, empty line, whose start 5 is the length of the text.
  EXPECT_EQ(startsOf("0\n\n0\n"), Starts({0, 2, 3, 5}));
  EXPECT_EQ(startsOf("000000000"), Starts({0, 4, 8}));
  settings.truncate = true;
  EXPECT_EQ(startsOf("000000000"), Starts({0, 4}));
  EXPECT_EQ(generator->vertexCount(), 8 * 4);
  // Even with no width a line takes one character, or breaking would never advance. The emoji
  // counts as two UTF-16 units that must stay together, so the last start is 3 and not 2.
  settings.area.width = 0;
  settings.truncate = false;
  EXPECT_EQ(startsOf("0😀0"), Starts({0, 1, 3}));
}

TEST_F(TextTest, AGeneratedTextReportsWhatItCoversAndMayBeMadeStale) {
  const auto generator = New<TextGenerator>();
  TextSettings settings;
  settings.area = {0, 0, 200, 40};
  generator->Generate("", settings);
  EXPECT_EQ(generator->rectExtents(), Rect());
  EXPECT_EQ(generator->characterCountVisible(), 0);

  generator->Generate("00 0", settings);
  EXPECT_EQ(generator->characterCountVisible(), 4);
  const Rect extents = generator->rectExtents();
  EXPECT_GT(extents.width, 0);
  EXPECT_NEAR(extents.width, generator->GetPreferredWidth("00 0", settings), 2);
  for (const UIVertex& vertex : generator->GetVerticesArray()) {
    EXPECT_GE(vertex.position.x, extents.x);
    EXPECT_LE(vertex.position.x, extents.x + extents.width);
    EXPECT_GE(vertex.position.y, extents.y);
    EXPECT_LE(vertex.position.y, extents.y + extents.height);
  }
  // A result is current for the same text and settings until Invalidate, which forces staleness
  // although neither has changed.
  ASSERT_TRUE(generator->IsCurrent("00 0", settings));
  generator->Invalidate();
  EXPECT_FALSE(generator->IsCurrent("00 0", settings));
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFitsWithinItsBounds) {
  const auto generator = New<TextGenerator>();
  TextSettings settings;
  settings.fontSize = 20;
  const float width = generator->GetPreferredWidth("00000", settings);
  const float height = generator->GetPreferredHeight("0", settings);
  settings.area = {0, 0, width, height};
  settings.resizeTextForBestFit = true;
  const auto heightAt = [&](int minSize, int maxSize, const char* text) {
    settings.resizeTextMinSize = minSize;
    settings.resizeTextMaxSize = maxSize;
    generator->Generate(text, settings);
    return generator->lines()[0].height;
  };
  // The area holds five zeros in one line at size 20. Two zeros would be narrow enough for a
  // larger size, but the height stops them at 20. A minimum of 25 wins even though the text no
  // longer fits. Ten zeros need half the size, 10, to stay on one line.
  const struct {
    int minSize, maxSize;
    const char* text;
    int size;
  } cases[] = {{10, 40, "00000", 20},
               {10, 15, "00000", 15},
               {10, 40, "00", 20},
               {25, 40, "00000", 25},
               {10, 40, "0000000000", 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TextSettings plain;
    plain.fontSize = c.size;
    EXPECT_EQ(heightAt(c.minSize, c.maxSize, c.text), generator->GetPreferredHeight("0", plain));
    EXPECT_EQ(generator->fontSizeUsedForBestFit(), c.size);
  }
}

TEST_F(TextTest, FaceMeasuresComeFromTheFont) {
  const FaceInfo info = Font::Default()->GetFaceInfo(100);
  EXPECT_GT(info.capLine, info.meanLine);
  EXPECT_GT(info.meanLine, 0);
  EXPECT_LE(info.capLine, info.ascent);
  EXPECT_GT(info.strikethroughOffset, 0);
  EXPECT_LT(info.strikethroughOffset, info.capLine);
  EXPECT_GT(info.superscriptOffset, 0);
  EXPECT_LT(info.subscriptOffset, 0);
  EXPECT_GT(info.subscriptSize, 0);
  EXPECT_LT(info.subscriptSize, 1);
}

TEST_F(TextTest, LabelsFollowTheirGlyphsWhenTheAtlasGrows) {
  int rebuilds = 0;
  Font::textureRebuilt() += [&](const Ref<Font>&) { ++rebuilds; };
  const auto small = Add<Text>({0, 0, 100, 30});
  small->setText("a");
  Step();
  const auto large = Add<Text>({0, 0, 400, 300});
  large->setFontSize(200);
  // Eight capitals at size 200 outgrow the atlas. Texture coordinates are fractions of its size,
  // so the small label's old ones would point at the wrong place unless its vertices are made
  // again, though its text never changed.
  large->setText("ABCDEFGH");
  Step();

  CharacterInfo info;
  ASSERT_TRUE(Font::Default()->GetCharacterInfo('a', info));
  EXPECT_GT(Font::Default()->texture()->width(), 256);
  EXPECT_EQ(small->canvasRenderer()->vertices()[2].uv, info.uv.max());
  EXPECT_EQ(rebuilds, 1);
}

TEST_F(TextTest, TextOutlivesTheFontEngineItsTextureAndWildSettings) {
  const auto text = Add<Text>({0, 0, 100, 30});
  text->setText("a");
  Step();
  // Both the engine and the atlas are gone before new characters are asked for, so drawing "bc"
  // has to bring them back: two glyphs of four vertices.
  FontEngine::Destroy();
  EngineObject::DestroyImmediate(Font::Default()->texture());
  text->setText("bc");
  Step();
  EXPECT_EQ(text->canvasRenderer()->vertices().size(), 8u);
  EXPECT_TRUE(text->canvasRenderer()->parts()[0].texture);

  for (const int size : {-5, 0, INT_MAX}) {
    text->setFontSize(size);
    text->setLineSpacing(NAN);
    Step();
  }
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
  EXPECT_THROW(Font::FromBytes(Array<uint8_t>::Of({1, 2, 3})), InvalidDataException);
}

TEST(CharacterInfoTest, EdgesAndCornersMoveAloneAndKeepTheOppositeOne) {
  CharacterInfo info;
  info.metrics = {.width = 8, .height = 10, .bearingX = 1, .bearingY = 7, .advance = 9.4f};
  info.uv = {0.25f, 0.5f, 0.25f, 0.125f};
  EXPECT_EQ(info.advance(), 9);
  EXPECT_EQ(info.minY(), -3);
  EXPECT_EQ(info.maxY(), 7);

  // Moving one edge changes the height, not the opposite edge: 9 - (-3) = 12, and then 9 - 0 = 9
  // once the bottom is raised.
  info.setMaxY(9);
  EXPECT_EQ(info.minY(), -3);
  EXPECT_EQ(info.glyphHeight(), 12);
  info.setMinY(0);
  EXPECT_EQ(info.maxY(), 9);
  EXPECT_EQ(info.glyphHeight(), 9);

  info.setUvTopRight({1, 1});
  EXPECT_EQ(info.uvBottomLeft(), (Vector2{0.25f, 0.5f}));
  info.setUvBottomLeft({0, 0});
  EXPECT_EQ(info.uv, (Rect{0, 0, 1, 1}));
  // The top left corner owns the left and top edges, so right = 1 and bottom = 0 stay: width 1 -
  // 0.5, height 0.75 - 0.
  info.setUvTopLeft({0.5f, 0.75f});
  EXPECT_EQ(info.uvBottomRight(), (Vector2{1, 0}));
  EXPECT_EQ(info.uv, (Rect{0.5f, 0, 0.5f, 0.75f}));
}

TEST_F(TextTest, FontsAreFoundByNameOnlyAmongThoseBesideTheProgram) {
  const std::vector<String> installed = Font::GetOSInstalledFontNames();
  ASSERT_THAT(installed, testing::Contains(String("DejaVu Sans")));
  const String family = Font::Default()->GetFaceInfo(12).familyName;

  // The first name matches nothing and is passed over. The second matches without regard to case
  // or the space in "DejaVu Sans", and the font still reports both names as given.
  const String byStem[] = {"nothing", "dejavusans"};
  const Ref<Font> found = Font::CreateDynamicFontFromOSFont(byStem, 30);
  EXPECT_EQ(found->fontSize, 30);
  EXPECT_THAT(found->fontNames(), testing::ElementsAreArray(byStem));
  EXPECT_EQ(&found->face(), &Font::Default()->face());

  // A name is never a path, so nothing outside the folder is opened.
  const String elsewhere[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", "../DejaVuSans"};
  const Ref<Font> fallback = Font::CreateDynamicFontFromOSFont(elsewhere, 12);
  EXPECT_EQ(fallback->GetFaceInfo(12).familyName, family) << "the default typeface";
  fallback->setFontNames({"DEJAVU SANS"});
  // Comparing addresses shows that the typeface is shared, not loaded a second time.
  EXPECT_EQ(&fallback->face(), &Font::Default()->face());
  EXPECT_TRUE(fallback->dynamic());
}

TEST_F(TextTest, CharacterRecordsCanBeReadAndReplaced) {
  const auto font = New<Font>();
  font->RequestCharacters("ab", 20, FontStyle::Normal);
  std::vector<CharacterInfo> infos = font->characterInfo();
  ASSERT_EQ(infos.size(), 2u);
  // Sorting spares the test from relying on the order in which records are returned.
  std::ranges::sort(infos, {}, &CharacterInfo::character);
  EXPECT_EQ(infos[1].character, 'b');
  EXPECT_EQ(infos[1].size, 20);

  CharacterInfo wide = infos[0];
  wide.metrics.advance = 50;
  font->setCharacterInfo(std::span(&wide, 1));
  CharacterInfo read;
  ASSERT_TRUE(font->GetCharacterInfo('a', Out(read), 20));
  EXPECT_EQ(read.advance(), 50);
  EXPECT_EQ(read.uv, infos[0].uv);

  const auto generator = New<TextGenerator>();
  TextSettings settings;
  settings.font = font;
  // The size must equal that of the replaced record for it to be used: two advances of 50 give
  // 100.
  settings.fontSize = 20;
  EXPECT_FLOAT_EQ(generator->GetPreferredWidth("aa", settings), 100) << "laid out as replaced";
}

TEST_F(TextTest, AFontStartsAfreshWhenItsAtlasIsSealedAndDrawsWithIt) {
  const auto font = New<Font>();
  font->RequestCharacters("x", 16, FontStyle::Normal);
  const Ref<Material> material = font->material();
  const Ref<Texture2D> sealed = font->texture();
  // The second argument makes the texture unreadable for the processor, so no more glyphs can be
  // added to it. The font answers with a new atlas and no records, and characters must be
  // requested again.
  sealed->Apply(true, true);
  EXPECT_NE(font->texture(), sealed);
  EXPECT_TRUE(font->texture()->isReadable());
  EXPECT_TRUE(font->characterInfo().empty());
  font->RequestCharacters("x", 16, FontStyle::Normal);
  EXPECT_EQ(font->characterInfo().size(), 1u);
  EXPECT_EQ(font->material(), material);
  EXPECT_EQ(material->mainTexture(), font->texture()) << "the font's own material follows it";

  const auto generator = New<TextGenerator>(4);
  TextSettings settings;
  settings.font = font;
  EXPECT_TRUE(generator->Populate("x", settings));
  EXPECT_EQ(generator->vertexCount(), 4);
  // Populate with a destroyed font fails without touching the earlier result, so the four vertices
  // of "x" remain.
  EngineObject::DestroyImmediate(font);
  EXPECT_FALSE(generator->Populate("xx", settings));
  EXPECT_EQ(generator->vertexCount(), 4) << "the last result stays";
}

TEST_F(TextTest, GlyphsCompareEveryPart) {
  const Glyph glyph(3, {1, 2, 3, 4, 5}, {1, 1, 2, 2}, 1, 0);
  Glyph other = glyph;
  EXPECT_TRUE(glyph.Compare(other));
  other.atlasIndex = 1;
  EXPECT_FALSE(glyph.Compare(other));
}

}  // namespace
}  // namespace kr
