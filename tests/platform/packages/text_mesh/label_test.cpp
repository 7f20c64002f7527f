/*
 * Lays out and draws text labels and checks where characters, lines, vertices and pixels end up.
 * The fixture puts labels on a 400 by 300 canvas or before a camera. A test typically changes
 * settings through Set, calls Step so that the label is laid out and drawn again, and then reads
 * textInfo, the meshes or the screen; LayOut and CurrentTextInfo give a layout without a Step.
 * Results read before the Step would belong to the earlier settings. The last tests read pixels
 * back through Count, so their areas are in screen coordinates with y going up.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/ui/canvas/rect_mask.h"
#include "platform/engine/ui/ui_test.h"
#include "platform/packages/text_mesh/components/ui_label.h"
#include "platform/packages/text_mesh/components/world_label.h"
#include "platform/packages/text_mesh/layout/hit_testing.h"

namespace kr::text_mesh {
namespace {

class LabelTest : public UITest {
 protected:
  // The default place covers the whole 400 by 300 screen, so that a text wraps or overflows early
  // only where a test asks for a smaller area.
  Ref<UILabel> AddLabel(const String& text, Rect place = {0, 0, 400, 300}) {
    const auto label = Add<UILabel>(place);
    label->setText(text);
    return label;
  }

  // A sprite of one green texel. Its name is what the tag <sprite=square> looks up, and with every
  // metric at 1 it is drawn as a full square as wide as its advance, which gives a solid area to
  // count.
  static Ref<SpriteAsset> GreenSquare() {
    const auto sheet = New<Texture2D>(1, 1);
    sheet->SetPixel(0, 0, Color::green());
    sheet->Apply();
    const auto sprite = New<LegacySprite>();
    sprite->name = "square";
    sprite->width = sprite->height = sprite->bearingY = sprite->advance = 1;
    const auto asset = New<SpriteAsset>();
    asset->sheet = sheet;
    asset->legacySprites->Add(sprite);
    return asset;
  }

  /// Large red "HH" in the middle of the view of a camera that looks at it from the front.
  static Ref<WorldLabel> RedWorldLabelBeforeACamera() {
    // The label stays at the origin, so the camera, moved back along z, looks at its front and
    // sees it in the middle of the screen, at about (200, 150).
    GameObject::Create()->AddComponent<Camera>()->transform()->setLocalPosition({0, 0, -260});
    const auto label = GameObject::Create()->AddComponent<WorldLabel>();
    label->setText("HH");
    label->setFontSize(60);
    label->setColor(Color::red());
    label->setAlignment(Alignment::MiddleCenter);
    return label;
  }

  /// The pixels within the area that are nearly of that colour.
  static int Count(Color color, RectInt area) {
    // Every second pixel of every second row is read, so a count is at most about a quarter of the
    // area: 80 by 44 pixels give 40 * 22 = 880 samples. Thresholds in the tests are in samples,
    // not pixels.
    int count = 0;
    for (int y = area.y; y < area.yMax(); y += 2) {
      for (int x = area.x; x < area.xMax(); x += 2) {
        // Alpha is set to zero in the difference, so that only red, green and blue decide. The
        // limit of 0.2 lets slightly blended pixels count but keeps out the half-covered edges of
        // glyphs.
        count += (PixelAt(x, y) - color).WithAlpha(0).ToVector4().magnitude() < 0.2f;
      }
    }
    return count;
  }
};

TEST_F(LabelTest, MarkupIsReadAndWhatIsMalformedStays) {
  // A tag with a bad value, an unknown sprite or an unknown font stays in the text as it was
  // typed. In the last case LOOP finds the style "Loop" whatever its capitals; the style's <b> is
  // read as markup, but its mention of itself stays as text, since expanding it again would never
  // end.
  const std::pair<const char*, const char*> cases[] = {
      {"<b>a<i>b</b>c", "abc"},
      {"a<br>b", "a\nb"},
      {"1 < 2 > 0 <>", "1 < 2 > 0 <>"},
      {"<color=#12>a</color>", "<color=#12>a</color>"},
      {"<size=-1><sprite=9><font=none>", "<size=-1><sprite=9><font=none>"},
      {"<style=LOOP>a</style>b", "[<style=loop>a]b"},
  };
  const auto label = AddLabel("");
  const auto sheet = New<StyleSheet>();
  sheet->Add(New<TextStyle>("Loop", "<b>[<style=loop>", "]</b>"));
  label->Set(&LabelSettings::styleSheet, sheet);
  for (const auto& [markup, parsed] : cases) {
    label->LayOut(markup);
    EXPECT_EQ(label->GetParsedText().text(), parsed);
  }
}

// The width of 110 has room for "one two" and pushes "three" to a second line. The link spans that
// break, so its text has to be put together from both lines.
TEST_F(LabelTest, WordsLinesAndLinksAreFoundWhereTheyLie) {
  const auto label = AddLabel("one <link=\"id\">two three</link>", {0, 0, 110, 300});
  const Ref<TextInfo> info = label->CurrentTextInfo();
  ASSERT_EQ(info->lineCount, 2);
  ASSERT_EQ(info->wordCount, 3);
  EXPECT_EQ(info->words[2].GetText(), "three");
  EXPECT_EQ(info->links[0].GetId(), "id");
  EXPECT_EQ(info->links[0].GetText(), "two three");

  // Spaces count as characters: "one " takes 0 to 3 and "two " takes 4 to 7, so 9 is the "h" of
  // "three", in word 2 and link 0.
  const Vector2 inThree = info->characters[9].cell().center();
  EXPECT_EQ(FindCharacter(*info, inThree, Reach::Under, true), 9);
  EXPECT_EQ(FindWord(*info, inThree, Reach::Under), 2);
  EXPECT_EQ(FindLink(*info, inThree, Reach::Under), 0);
  EXPECT_EQ(FindLink(*info, info->characters[0].cell().center(), Reach::Under), -1);
  // A point far to the right of and below the text gives the caret place after the last of the 13
  // characters, not the index of a character.
  EXPECT_EQ(FindCaret(*info, {500, -500}), 13);
}

// A link keeps its id as a place in the label's own text, and an id that came from a style has no
// such place. GetId must then be empty rather than read past the end or return unrelated letters,
// while the hash still identifies "far".
TEST_F(LabelTest, ALinkThatAStyleOpensHasAnEmptyIdWhereTheStyleStands) {
  const auto sheet = New<StyleSheet>();
  sheet->Add(New<TextStyle>("Linked", "<link=\"far\">", "</link>"));
  const auto label = AddLabel("");
  label->Set(&LabelSettings::styleSheet, sheet);
  // The id lies beyond the end of the label's own text, and within it.
  label->Set(&LabelSettings::style, sheet->Find("Linked"));
  // With "a", the link comes from the label's own style alone. The second text opens a further one
  // through a style tag, so that a wrong place would fall inside a longer text.
  for (const char* text : {"a", "a <style=linked>b</style>"}) {
    SCOPED_TRACE(text);
    const Ref<TextInfo> info = label->LayOut(text);
    ASSERT_GE(info->linkCount, 1);
    for (const LinkInfo& link : info->usedLinks()) {
      EXPECT_EQ(link.GetId(), "");
      EXPECT_EQ(link.idHash, HashOf("far"));
    }
  }
}

TEST_F(LabelTest, WhatDoesNotFitIsCutPagedPassedOnOrShrunk) {
  const auto label = AddLabel("one two three", {0, 0, 110, 30});
  // Collects the letters that are visible after a Step. Spaces are not visible and so drop out,
  // and a character beyond ASCII, such as the ellipsis, is written as '~' to keep the string
  // plain.
  const auto shownWith = [&](Overflow overflow) {
    label->Set(&LabelSettings::overflow, overflow);
    Step();
    std::string shown;
    for (const PlacedCharacter& each : label->textInfo()->usedCharacters()) {
      if (each.isVisible) shown += each.character < 128 ? static_cast<char>(each.character) : '~';
    }
    return shown;
  };
  EXPECT_EQ(shownWith(Overflow::Show), "onetwothree");
  EXPECT_EQ(shownWith(Overflow::Truncate), "onetwo");
  EXPECT_TRUE(shownWith(Overflow::Ellipsis).ends_with('~'));
  // Pages count from 1. The area holds one line, so "one two" is page 1 and "three" is page 2.
  label->Set(&LabelSettings::shownPage, 2);
  EXPECT_EQ(shownWith(Overflow::Pages), "three");

  const auto next = AddLabel("");
  label->setLinkedLabel(next);
  // The first label already passes its rest to this one, so linking back would close a ring in
  // which text is passed on for ever. The call is refused with an exception.
  EXPECT_THROW(next->setLinkedLabel(label), ArgumentException);
  EXPECT_EQ(shownWith(Overflow::Linked), "onetwo");
  // The second label draws the five letters of "three", with four vertices each.
  EXPECT_EQ(next->canvasRenderer()->vertices().size(), 4u * 5);

  // Automatic sizing is tried before anything is cut, so even with Truncate all eleven letters are
  // shown, at a size below 24.
  label->Set(&LabelSettings::autoSize, true);
  EXPECT_EQ(shownWith(Overflow::Truncate), "onetwothree");
  EXPECT_LT(label->fontSize(), 24);
}

TEST_F(LabelTest, BottomAlignedTextCanEndAtTheDescenderOfItsLastShownCharacter) {
  const auto label = AddLabel("ab\ncd\nef");
  label->setAlignment(Alignment::BottomLeft);
  // The characters that are shown, and the last of them.
  for (const auto& [shown, last] : {std::pair{2, 1}, {4, 3}, {8, 7}}) {
    label->Set(&LabelSettings::maxVisibleCharacters, shown);
    for (const bool toShown : {false, true}) {
      label->Set(&LabelSettings::alignsToVisibleDescender, toShown);
      Step();
      const std::span<const PlacedCharacter> characters = label->textInfo()->usedCharacters();
      const float bottom = label->rect().yMin();
      const float lineHeight = characters[0].top - characters[0].bottom;
      // Without the setting, the last line of the full text sits on the bottom edge even while it
      // is hidden, and the shown lines stay higher up. With it, the last shown character takes
      // that place.
      const float endsAt = toShown ? characters[last].bottom : characters.back().bottom;
      EXPECT_NEAR(endsAt, bottom, 0.01f) << shown;
      // The drawn glyphs of the lowest shown line rise above the descender by less than a line.
      const float lowestGlyph = label->bounds().min().y;
      EXPECT_EQ(lowestGlyph < bottom + lineHeight, toShown || shown == 8) << shown;
    }
  }
}

TEST_F(LabelTest, ALabelDrivenByAClipPlayerFollowsTheSizeThatTheClipWritesIntoItsSettings) {
  const auto label = AddLabel("Hg");
  // The clip writes into the settings by their path and not through setFontSize, so this setting
  // makes the label look for the change itself.
  label->Set(&LabelSettings::usesLegacyAnimation, true);
  const auto grow = New<AnimationClip>();
  grow->SetCurve("", TypeOf<UILabel>(), "settings.fontSize", AnimationCurve::Linear(0, 20, 1, 60));
  const auto player =
      label->gameObject()->AddComponent<ClipPlayer>([&](ClipPlayer& added) { added.clip = grow; });
  // The curve runs from 20 to 60 in one second, so half a second gives about 40. Disabling the
  // player then freezes the size, so that both labels are compared at the same one.
  StepSeconds(0.5);
  player->setEnabled(false);
  const auto still = AddLabel("Hg");
  still->setFontSize(label->settings().fontSize);
  Step();
  EXPECT_GT(label->settings().fontSize, 35);
  EXPECT_NEAR(label->bounds().size().y, still->bounds().size().y, 0.01f);
}

TEST_F(LabelTest, AutomaticSizingNarrowsAndTightensAsFarAsAllowedBeforeShrinking) {
  struct Case {
    const char* text;
    float widthAllowance;
    float lineAllowance;
    bool keepsLargest;
  };
  // The areas are a little too small for the text at the largest size.
  const Case cases[] = {
      {"wide words", 0, 0, false},    {"wide words", 20, 0, true},
      {"wide words", 0, 60, false},   {"one\ntwo\nsix", 0, 0, false},
      {"one\ntwo\nsix", 0, 60, true}, {"one\ntwo\nsix", 20, 0, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    const auto label = AddLabel(each.text);
    label->Set(&LabelSettings::wrap, false);
    const Vector2 natural = label->Measure(each.text, 0);
    const bool isWide = std::string_view(each.text).find('\n') == std::string_view::npos;
    // One side gets 0.9 of the room that the text needs and the other twice as much, so that just
    // one of them is short. A width allowance of 20 percent can take glyphs down to 0.8, which
    // covers the missing tenth at full size.
    label->rectTransform()->setSize(
        {natural.x * (isWide ? 0.9f : 2), natural.y * (isWide ? 2 : 0.9f)});
    label->Set(&LabelSettings::autoSize, true);
    label->Set(&LabelSettings::maxFontSize, 24);
    label->Set(&LabelSettings::characterWidthAdjustment, each.widthAllowance);
    label->Set(&LabelSettings::lineSpacingAdjustment, each.lineAllowance);
    Step();
    EXPECT_FALSE(label->isOverflowing());
    EXPECT_EQ(label->fontSize() == 24, each.keepsLargest) << label->fontSize();

    // Narrowed glyphs are narrower for their height than their metrics, and no more than allowed.
    const PlacedCharacter& w = label->textInfo()->characters[0];
    const float drawnRatio = (w.topRight.x - w.topLeft.x) / (w.topLeft.y - w.bottomLeft.y);
    // Glyphs narrow wherever it is allowed, even for the three short lines whose trouble is
    // height, because narrowing comes before shrinking. With an allowance of 20 the drawn ratio
    // must stay at or above 0.8 of the metrics, with one percent for rounding.
    const bool isNarrowed = each.widthAllowance > 0;
    EXPECT_EQ(drawnRatio < w.aspectRatio * 0.99f, isNarrowed) << drawnRatio;
    if (isNarrowed) {
      EXPECT_GE(drawnRatio, w.aspectRatio * (1 - each.widthAllowance / 100) * 0.99f);
    }
  }
}

TEST_F(LabelTest, EndlessOrUnsetAllowancesAndWidthsKeepTheMeshFinite) {
  // The area is far too small for the text, so that wrapping and automatic sizing really have to
  // work with the odd values.
  const auto label = AddLabel("one two three four five six", {0, 0, 60, 30});
  label->Set(&LabelSettings::autoSize, true);
  float LabelSettings::*const settings[] = {
      &LabelSettings::wrapRatio, &LabelSettings::characterWidthAdjustment,
      &LabelSettings::lineSpacingAdjustment, &LabelSettings::outlineWidth};
  const float values[] = {std::numeric_limits<float>::quiet_NaN(), Math::kInfinity,
                          -Math::kInfinity, -5};
  for (float LabelSettings::*const setting : settings) {
    for (const float value : values) {
      SCOPED_TRACE(value);
      label->Set(setting, value);
      Step();
      const MeshInfo& mesh = label->textInfo()->meshes[0];
      // Without vertices the loop below would check nothing and pass.
      ASSERT_GT(mesh.vertexCount, 0);
      for (int i = 0; i < mesh.vertexCount; ++i) {
        ASSERT_TRUE(std::isfinite(mesh.positions[i].x) && std::isfinite(mesh.positions[i].y));
      }
      // Goes back to zero before the next value, so that each setting is tested by itself and a
      // failure can be laid to one of them.
      label->Set(setting, 0.f);
    }
  }
}

TEST_F(LabelTest, AWrappingRatioEvensTheLinesWithoutAddingOne) {
  const auto label = AddLabel("aaaa bbbb cccc dddd eeee ffff gggg", {0, 0, 300, 300});
  // Gives the width of each line at this ratio, measured on the laid out characters and not on the
  // area.
  const auto widths = [&](float ratio) {
    label->Set(&LabelSettings::wrapRatio, ratio);
    Step();
    std::vector<float> widths;
    for (const LineInfo& line : label->textInfo()->usedLines())
      widths.push_back(line.extents.max.x - line.extents.min.x);
    return widths;
  };
  const std::vector<float> greedy = widths(0);
  const std::vector<float> half = widths(0.5f);
  const std::vector<float> even = widths(1);
  ASSERT_EQ(greedy.size(), 2u);
  ASSERT_EQ(half.size(), 2u);
  ASSERT_EQ(even.size(), 2u);
  // Seven words of similar length fall at best into four and three, so even the most balanced pair
  // keeps a difference of about one word. The test therefore asks for less than half of the greedy
  // difference, not for zero.
  const auto spread = [](const std::vector<float>& lines) { return lines[0] - lines[1]; };
  EXPECT_LT(spread(even), spread(greedy) / 2);
  EXPECT_LE(spread(even), spread(half));
  EXPECT_LE(spread(half), spread(greedy));
  EXPECT_LE(even[0], 300);
}

TEST_F(LabelTest, SecondTextureCoordinatesRunOverQuadsLinesOrParagraphs) {
  // Two lines of one paragraph, then a paragraph of its own.
  const auto label = AddLabel("abc def\nxyz", {0, 0, 70, 300});
  // Returns a start and an end for each of the three lines. The width of 70 breaks after "abc ",
  // so "def" begins at character 4, and after the line break at 7 "xyz" begins at 8. Corner 0 is
  // the bottom left of a quad and corner 2 the top right.
  const auto mapped = [&](TextureMapping across, TextureMapping down, float lineOffset = 0) {
    label->Set(&LabelSettings::horizontalMapping, across);
    label->Set(&LabelSettings::verticalMapping, down);
    label->Set(&LabelSettings::mappingLineOffset, lineOffset);
    Step();
    const Ref<TextInfo> info = label->textInfo();
    // The second coordinates of the bottom left and top right of the first and last letters.
    const auto at = [&](int character, int corner) {
      const PlacedCharacter& placed = info->characters[character];
      return info->meshes[placed.meshIndex].secondUvs[placed.firstVertex + corner];
    };
    EXPECT_EQ(info->lineCount, 3);
    return std::array{at(0, 0), at(2, 2), at(4, 0), at(6, 2), at(8, 0), at(10, 2)};
  };
  using enum TextureMapping;
  // Mapped by character, each quad has the whole range from (0, 0) to (1, 1) to itself.
  const auto quads = mapped(Character, Character);
  for (int i = 0; i < 6; i += 2) {
    EXPECT_EQ(quads[i], Vector2(0, 0));
    EXPECT_EQ(quads[i + 1], Vector2(1, 1));
  }

  const auto lines = mapped(Line, Line);
  for (const Vector2 start : {lines[0], lines[2], lines[4]}) EXPECT_NEAR(start.x, 0, 0.1f);
  for (const Vector2 end : {lines[1], lines[3], lines[5]}) EXPECT_NEAR(end.x, 1, 0.1f);
  // The height starts afresh on each line: the top of "c" is in the upper half of the first line,
  // and the bottom of "d" is back in the lower half of the second.
  EXPECT_GT(lines[1].y, 0.5f);
  EXPECT_LT(lines[2].y, 0.5f);

  // The first paragraph's lines share one height; the second has its own.
  const auto paragraphs = mapped(Character, Paragraph);
  // The first line now fills the upper part of the shared range and the second the lower. A
  // paragraph of one line gets the same heights as it does when mapped by line.
  EXPECT_GT(paragraphs[1].y, 0.55f);
  EXPECT_LT(paragraphs[3].y, 0.5f);
  EXPECT_NEAR(paragraphs[4].y, lines[4].y, 1e-4f);
  EXPECT_NEAR(paragraphs[5].y, lines[5].y, 1e-4f);
  EXPECT_EQ(paragraphs[0].x, 0);

  // The offset is multiplied by the index of the line: 0.25 on the second line and 0.5 on the
  // third.
  const auto shifted = mapped(Line, Character, 0.25f);
  EXPECT_NEAR(shifted[2].x - lines[2].x, 0.25f, 1e-4f);
  EXPECT_NEAR(shifted[4].x - lines[4].x, 0.5f, 1e-4f);
}

TEST_F(LabelTest, AMadeFontAssetRecordsWhatItWasMadeWith) {
  struct Case {
    int pointSize, padding, width, height;
    CreationSettings made;
  };
  // The record holds the values that were used, not those asked for. A height of 128 beside a
  // width of 256 becomes 256; a size of 0 becomes 1, a padding of -5 becomes 0, and an atlas of 1
  // by 1 becomes 16 by 16.
  const Case cases[] = {
      {36, 3, 256, 128, {.pointSize = 36, .padding = 3, .atlasWidth = 256, .atlasHeight = 256}},
      {0, -5, 1, 1, {.pointSize = 1, .padding = 0, .atlasWidth = 16, .atlasHeight = 16}},
  };
  for (const Case& each : cases) {
    const auto font =
        FontAsset::Create(Font::Default(), each.pointSize, each.padding, GlyphRendering::Smooth,
                          each.width, each.height, AtlasPopulation::OnDemand, false);
    const CreationSettings& made = font->creationSettings;
    EXPECT_EQ(made.sourceName, Font::Default()->name());
    EXPECT_EQ(made.pointSize, each.made.pointSize);
    EXPECT_EQ(made.padding, each.made.padding);
    EXPECT_EQ(made.atlasWidth, each.made.atlasWidth);
    EXPECT_EQ(made.atlasHeight, each.made.atlasHeight);
    EXPECT_EQ(made.rendering, static_cast<int>(GlyphRendering::Smooth));
  }
}

TEST_F(LabelTest, APairThatIgnoresSpacingKeepsTheLabelsCharacterSpacingFromBetweenIt) {
  const auto font = FontAsset::Create(Font::Default());
  const uint32_t h = font->Find('H', true)->glyph->index;
  const uint32_t i = font->Find('I', true)->glyph->index;
  const auto pair = New<PairAdjustment>(GlyphAdjustment{h, {.advanceX = 2}}, GlyphAdjustment{i});
  font->features()->pairs->Add(pair);
  const auto label = AddLabel("HIH");
  label->setFont(font);
  label->setFontSize(40);
  label->Set(&LabelSettings::characterSpacing, 50);
  const auto gaps = [&](PairFlags flags) {
    // The flag is a plain write to the pair, so the font reads its definition again and the label
    // is marked as changed before the Step.
    pair->flags = flags;
    font->ReadDefinition();
    label->MarkChanged();
    Step();
    const Ref<TextInfo> info = label->textInfo();
    return std::pair(info->characters[1].penStart - info->characters[0].penStart,
                     info->characters[2].penStart - info->characters[1].penStart);
  };
  const auto [spaced, after] = gaps(PairFlags::None);
  const auto [tight, unchanged] = gaps(PairFlags::IgnoreSpacing);
  EXPECT_NEAR(spaced - tight, 50 * 40 / 100.f, 1e-3f);
  EXPECT_EQ(after, unchanged);
}

TEST_F(LabelTest, AFullAtlasIsFollowedByAnotherOnlyIfAllowed) {
  const std::vector<uint32_t> letters = CodePointsOf("ABCDEFGHIJKLM");
  for (const bool many : {false, true}) {
    const auto font = FontAsset::Create(Font::Default(), 36, 1, GlyphRendering::Smooth, 64, 64,
                                        AtlasPopulation::OnDemand, many);
    // The font is its own fallback, so the search for a character that nobody has must notice
    // fonts it has already visited, or it would not end.
    font->fallbacks->Add(font);
    // Add returns the characters that found no place. Thirteen letters at size 36 do not fit into
    // 64 by 64, so some are left over unless further atlases may follow.
    EXPECT_EQ(font->Add(letters, true).empty(), many);
    EXPECT_EQ(font->atlasCount() > 1, many);
    EXPECT_FALSE(font->HasCharacter(0x10FFFF, true, true));
  }
}

TEST_F(LabelTest, AGlyphTableWithAHoleStillTakesInCharactersAndTheirKerning) {
  // As a bundle's record may deliver it: `"glyphs": [null]`.
  const auto font = FontAsset::Create(Font::Default());
  // The hole is there before the definition is read, so both reading the table and adding to it
  // later have to step over a null glyph.
  font->glyphs()->Add(nullptr);
  font->ReadDefinition();
  EXPECT_THAT(font->Add(CodePointsOf("AV"), /*withFeatures=*/true), testing::IsEmpty());
  EXPECT_TRUE(font->HasCharacter('V'));
}

TEST_F(LabelTest, TablesThatARecordGivesAsNullAreEmpty) {
  package.Write("text.bundle", BundleFile::Pack({
                                   {"font.asset", R"({"$type": "TextMesh.FontAsset",
                                      "source": {"$type": "Engine.Font"}, "population": "OnDemand",
                                      "glyphs": null, "characters": null, "features": null})"},
                                   {"sprites.asset", R"({"$type": "TextMesh.SpriteAsset",
                                      "characters": null, "glyphs": null})"},
                                   {"styles.asset", R"({"$type": "TextMesh.StyleSheet",
                                      "styles": null})"},
                               }));
  const auto bundle = AssetBundle::LoadFromFile("text.bundle");
  const auto font = Cast<FontAsset>(bundle->LoadAsset("font.asset"));
  const auto sprites = Cast<SpriteAsset>(bundle->LoadAsset("sprites.asset"));
  const auto styles = Cast<StyleSheet>(bundle->LoadAsset("styles.asset"));
  ASSERT_TRUE(font && sprites && styles);

  // A table that was given as null must take in new entries like an empty one, the kerning
  // included.
  EXPECT_THAT(font->Add(CodePointsOf("AV"), /*withFeatures=*/true), testing::IsEmpty());
  EXPECT_EQ(FontAsset::CharactersOf(*font), "AV");
  const auto label = AddLabel("");
  label->setFont(font);
  label->Set(&LabelSettings::spriteAsset, sprites);
  label->Set(&LabelSettings::styleSheet, styles);
  label->LayOut("<sprite=0><style=a>A</style>");
  // Neither table has an entry to find, so both tags stay in the text as unknown ones do.
  EXPECT_EQ(label->GetParsedText().text(), "<sprite=0><style=a>A</style>");
  // Adding to the sheet after it has been searched must make the style findable, again whatever
  // the capitals.
  styles->Add(New<TextStyle>("a", "<b>", "</b>"));
  EXPECT_EQ(styles->Find("A")->opening(), "<b>");
  font->ClearData(/*releaseAtlas=*/true);
  EXPECT_EQ(FontAsset::CharactersOf(*font), "");
}

TEST_F(LabelTest, ACanvasDrawsGlyphsSpritesAndMarks) {
  const auto label = AddLabel(
      "<color=red><b>Red</b></color> <sprite=square> <mark=#0000FFFF>hid</mark>\n<u>Under</u> "
      "<i>slant</i> <s>out</s>");
  label->setFontSize(40);
  label->Set(&LabelSettings::spriteAsset, GreenSquare());
  Step();
  EXPECT_EQ(label->textInfo()->meshCount, 3);
  // The first line stands at the top of the screen, in the 44 rows from 255. The mark is an opaque
  // blue laid over "hid", so its area has to be mostly blue, with more than 400 of 35 * 22 = 770
  // samples.
  EXPECT_GT(Count(Color::red(), {0, 255, 80, 44}), 100);
  EXPECT_GT(Count(Color::green(), {80, 255, 70, 44}), 200);
  EXPECT_GT(Count(Color::blue(), {140, 255, 70, 44}), 400);
}

TEST_F(LabelTest, AnOutlineIsDrawnRoundTheGlyphsAndUnderEveryFace) {
  const auto label = AddLabel("IH");
  label->setFontSize(100);
  label->setAlignment(Alignment::MiddleCenter);
  Step();
  const RectInt screen{0, 0, 400, 300};
  // The faces without an outline are the measure for what follows. At least nine tenths of them
  // must stay white, which fails if the outline of one glyph is drawn over the face of another.
  const int white = Count(Color::white(), screen);
  ASSERT_GT(white, 200);
  EXPECT_EQ(Count(Color::red(), screen), 0);

  label->Set(&LabelSettings::outlineColor, Color32{255, 0, 0, 255});
  label->Set(&LabelSettings::outlineWidth, 5);
  for (const GeometryOrder order : {GeometryOrder::LastOnTop, GeometryOrder::FirstOnTop}) {
    label->Set(&LabelSettings::geometryOrder, order);
    Step();
    EXPECT_GT(Count(Color::red(), screen), white / 3);
    EXPECT_GT(Count(Color::white(), screen), white * 9 / 10);
  }

  // Each glyph has eight copies under it, and its own quad is still where it says; so has the
  // copy that thickens a bold one.
  label->setText("I<b>H</b>");
  Step();
  const Ref<TextInfo> info = label->textInfo();
  const MeshInfo& mesh = info->meshes[0];
  // "I" has one quad and the bold "H" two, its own and the one that thickens it. Each is drawn
  // nine times with four vertices: 3 * 4 * 9 = 108.
  ASSERT_EQ(mesh.vertexCount, 3 * 4 * 9);
  for (const PlacedCharacter& placed : info->usedCharacters()) {
    EXPECT_EQ(mesh.positions[placed.firstVertex], placed.bottomLeft);
    EXPECT_EQ(mesh.colors[placed.firstVertex], placed.color);
  }
  // The mesh begins with an outline copy, because what comes earlier in it is drawn underneath.
  EXPECT_EQ(mesh.colors[0], (Color32{255, 0, 0, 255}));
}

TEST_F(LabelTest, ExtraPaddingTakesTheAtlasMarginIntoEachQuadAndMovesNothing) {
  const auto label = AddLabel("HI");
  Step();
  // Copied out, so that the next layout cannot change the values that it is compared with.
  const auto plain = label->textInfo()->characters.ToVector();
  const Vector2 plainUv = label->textInfo()->meshes[0].uvs[plain[0].firstVertex];
  label->Set(&LabelSettings::extraPadding, true);
  Step();
  const Ref<TextInfo> info = label->textInfo();
  const float padding = static_cast<float>(label->font()->glyphPadding());
  ASSERT_GT(padding, 0);
  for (int i = 0; i < 2; ++i) {
    const PlacedCharacter& padded = info->characters[i];
    // The padding is in atlas texels, and the scale of the character turns it into label units.
    // Each side of the quad moves out by that much, while the pen stays where it was.
    const float by = padding * plain[i].scale;
    EXPECT_NEAR(padded.bottomLeft.x, plain[i].bottomLeft.x - by, 1e-3f);
    EXPECT_NEAR(padded.bottomLeft.y, plain[i].bottomLeft.y - by, 1e-3f);
    EXPECT_NEAR(padded.topRight.x, plain[i].topRight.x + by, 1e-3f);
    EXPECT_NEAR(padded.topRight.y, plain[i].topRight.y + by, 1e-3f);
    EXPECT_EQ(padded.penStart, plain[i].penStart);
  }
  const Vector2 texel = label->font()->firstAtlas()->texelSize();
  const Vector2 paddedUv = info->meshes[0].uvs[info->characters[0].firstVertex];
  // The texture coordinates grow by the same number of texels, so that the glyph keeps its size
  // within the larger quad.
  EXPECT_NEAR(paddedUv.x, plainUv.x - padding * texel.x, 1e-6f);
  EXPECT_NEAR(paddedUv.y, plainUv.y - padding * texel.y, 1e-6f);
}

TEST_F(LabelTest, BuffersThatMayNotShrinkKeepTheirRoomWithoutDrawingMore) {
  const auto label = AddLabel("HHHH");
  label->setFontSize(60);
  std::vector<int> drawn;
  for (const bool shrinks : {true, false}) {
    label->Set(&LabelSettings::shrinksBuffers, shrinks);
    // The longer text comes first in each round, to fill the buffers with 16 vertices before "H"
    // needs just 4. In the second round they would otherwise still have the 4 that the first one
    // left.
    label->setText("HHHH");
    Step();
    label->setText("H");
    Step();
    const MeshInfo& mesh = label->textInfo()->meshes[0];
    EXPECT_EQ(mesh.vertexCount, 4);
    EXPECT_EQ(mesh.positions.length(), shrinks ? 4 : 16);
    EXPECT_EQ(label->mesh()->vertexCount(), shrinks ? 4 : 16);
    drawn.push_back(Count(Color::white(), {0, 0, 400, 300}));
  }
  EXPECT_GT(drawn[0], 0);
  // The twelve spare vertices must not leave old letters on the screen.
  EXPECT_EQ(drawn[0], drawn[1]);
}

TEST_F(LabelTest, AMaskOffsetMovesTheEdgesOfTheMasksThatClipAUILabel) {
  const auto mask = Add<RectMask>({100, 0, 200, 300});
  // Placed relative to the mask, which begins at 100, the label covers the screen from 0 to 400
  // and reaches beyond the mask on both sides.
  const auto label = Add<UILabel>({-100, 0, 400, 300}, mask);
  label->setText("HHHHHHHHHHHH");
  label->setFontSize(60);
  label->setAlignment(Alignment::MiddleCenter);
  // Tells whether text shows just left of the mask's edge at 100 and just right of it. An offset
  // of -50 moves that edge to 50 and shows both places; one of 50 moves it to 150 and hides both.
  const auto drawn = [&](Vector4 offset) {
    label->setMaskOffset(offset);
    Step();
    return std::pair(Count(Color::white(), {60, 120, 30, 60}) > 0,
                     Count(Color::white(), {110, 120, 30, 60}) > 0);
  };
  EXPECT_EQ(drawn({}), std::pair(false, true));
  const Rect unmoved = label->canvasRenderer()->clipRect.value();
  EXPECT_EQ(drawn({-50, 0, 0, 0}), std::pair(true, true));
  EXPECT_EQ(drawn({50, 0, 0, 0}), std::pair(false, false));
  EXPECT_EQ(label->canvasRenderer()->clipRect,
            Rect::MinMaxRect(unmoved.xMin() + 50, unmoved.yMin(), unmoved.xMax(), unmoved.yMax()));

  // Moved wholly off the label, the mask culls it, unless it ignores its visibility; it is
  // still clipped then.
  EXPECT_EQ(drawn({0, 0, 0, 400}), std::pair(false, false));
  EXPECT_TRUE(label->canvasRenderer()->culled);
  label->Set(&LabelSettings::ignoresVisibility, true);
  EXPECT_EQ(drawn({0, 0, 0, 400}), std::pair(false, false));
  EXPECT_FALSE(label->canvasRenderer()->culled);
}

TEST_F(LabelTest, ACameraDrawsAWorldLabelWithinItsMask) {
  const Ref<WorldLabel> label = RedWorldLabelBeforeACamera();
  // The mask is given by its edges in the label's own space, so it keeps the left half. The centre
  // is at 200 on the screen, and the second area begins at 202 to leave out the edge itself.
  label->SetMask(MaskKind::Hard, {-100, -100, 0, 100}, {});
  Step();
  EXPECT_GT(Count(Color::red(), {150, 120, 50, 60}), 50);
  EXPECT_EQ(Count(Color::red(), {202, 120, 50, 60}), 0);
}

TEST_F(LabelTest, AWorldLabelCanHideItsBackAndShowThroughTheScene) {
  const Ref<WorldLabel> label = RedWorldLabelBeforeACamera();
  const RectInt middle{150, 120, 100, 60};
  const auto shown = [&] {
    Step();
    return Count(Color::red(), middle) > 50;
  };

  // Turned by 180 degrees, the label shows its back to the camera. It is drawn from both sides
  // until back faces are culled.
  label->transform()->setLocalRotation(Quaternion::Euler(0, 180, 0));
  EXPECT_TRUE(shown());
  label->Set(&LabelSettings::cullsBackFaces, true);
  EXPECT_FALSE(shown());
  label->transform()->setLocalRotation(Quaternion::identity());
  EXPECT_TRUE(shown());

  const auto wall = GameObject::Create("Wall");
  // The wall stands between the camera at -260 and the label at 0 and is large enough to cover it,
  // so the label can then be seen only if it is drawn regardless of depth.
  wall->transform()->setPosition({0, 0, -100});
  wall->transform()->setLocalScale({400, 400, 1});
  wall->AddComponent<MeshFilter>()->setSharedMesh(Mesh::CreateQuad());
  const auto solid = New<Material>(Shader::Find("Unlit"));
  solid->setColor(Color::blue());
  wall->AddComponent<MeshRenderer>()->setSharedMaterial(solid);
  EXPECT_FALSE(shown());
  label->Set(&LabelSettings::isOverlay, true);
  EXPECT_TRUE(shown());
}

}  // namespace

}  // namespace kr::text_mesh
