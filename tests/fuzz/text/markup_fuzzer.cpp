// A label's text comes from downloaded tables and from scripts, and its settings from templates.
// The first bytes choose the settings and the rest is the text: whatever they are, the label must
// lay it out and build its mesh in bounded time and memory.
#include <climits>

#include "fuzz_engine.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/packages/text_mesh/components/ui_label.h"
#include "platform/packages/text_mesh/components/world_label.h"
#include "platform/packages/text_mesh/layout/hit_testing.h"

namespace kr::text_mesh {
namespace {

/// What markup can name: a sprite sheet, styles and a second font; and a canvas for UI labels.
struct Assets {
  // The members below are initialised before this body runs, so it can fill the sheet and the
  // styles. They create engine objects, so the engine must be running first.
  Assets() {
    const auto sheet = New<Texture2D>(4, 4);
    const auto square = New<LegacySprite>();
    square->name = "square";
    square->width = square->height = square->bearingY = square->advance = 4;
    sprites->sheet = sheet;
    sprites->legacySprites->Add(square);
    const auto point = New<LegacySprite>();
    point->name = "point";
    point->codePoint = 0xE000;
    point->width = point->height = point->advance = 2;
    sprites->legacySprites->Add(point);
    sprites->setName("icons");

    styles->Add(New<TextStyle>("Loud", "<b><size=150%>", "</size></b>"));
    // The opening text holds a style tag itself. Where names match regardless of case, the style
    // leads back to itself, and its expansion has to be cut short.
    styles->Add(New<TextStyle>("Loop", "<i>[<style=loop>", "]</i>"));
    styles->Add(New<TextStyle>("Linked", "<link=\"styled\"><u>", "</u></link>"));
    other->setName("other");
  }

  Ref<SpriteAsset> sprites = New<SpriteAsset>();
  Ref<StyleSheet> styles = New<StyleSheet>();
  Ref<FontAsset> other = FontAsset::Create(Font::Default());
  Ref<Canvas> canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
};

/// A label in the scene, or one on the canvas.
Ref<Label> AddLabel(bool onCanvas, const Assets& assets) {
  if (!onCanvas) return GameObject::Create("Label")->AddComponent<WorldLabel>();
  return RectTransform::Create("Label", assets.canvas->transform())
      ->gameObject()
      ->AddComponent<UILabel>();
}

// 255 becomes the largest int, which tries sums near overflow as well as having practically no
// limit; 254 stays 254.
int Count(uint8_t byte) {
  return byte == 255 ? INT_MAX : byte;
}

// Takes 22 bytes in a fixed order, one for each call on the input. Adding, dropping or moving a
// read shifts the meaning of every later byte, and so of inputs already saved. A short input still
// sets everything, since the missing bytes read as 0.
void Configure(Label& label, fuzz::InputBytes& input, const Assets& assets) {
  const uint8_t flags = input.Byte();
  label.Set(&LabelSettings::wrap, (flags & 1) != 0);
  label.Set(&LabelSettings::autoSize, (flags & 2) != 0);
  // Inverted, unlike the other flags, so that a zero or missing byte leaves markup on.
  label.Set(&LabelSettings::richText, (flags & 4) == 0);
  label.Set(&LabelSettings::parsesEscapes, (flags & 8) != 0);
  label.Set(&LabelSettings::rightToLeft, (flags & 16) != 0);
  label.Set(&LabelSettings::kerning, (flags & 32) != 0);
  label.Set(&LabelSettings::ignoresColorTags, (flags & 64) != 0);
  label.Set(&LabelSettings::fitsContainer, (flags & 128) != 0);

  const uint8_t modes = input.Byte();
  // One byte holds five choices as digits of mixed base, 5 * 3 * 3 * 2 * 2 = 180 combinations, and
  // larger values start over. 200 acts as 20: overflow 0, horizontal 1, vertical 1, and neither
  // gradient nor padding.
  label.Set(&LabelSettings::overflow, Overflow{modes % 5});
  label.Set(&LabelSettings::horizontalAlignment, HorizontalAlignment{modes / 5 % 3});
  label.Set(&LabelSettings::verticalAlignment, VerticalAlignment{modes / 15 % 3});
  label.Set(&LabelSettings::usesGradient, modes / 45 % 2 == 1);
  label.Set(&LabelSettings::extraPadding, modes / 90 % 2 == 1);

  const float width = input.Number(0, 4);
  const float height = input.Number(0, 4);
  label.rectTransform()->setSize({width, height});
  label.Set(&LabelSettings::fontSize, input.Number(0, 0.5f));
  // Drawn apart from the maximum, so the minimum may be the larger of the two.
  label.Set(&LabelSettings::minFontSize, input.Number(0, 0.5f));
  label.Set(&LabelSettings::maxFontSize, input.Number(0, 1));
  // The spacings run from -64 to 63.5, and byte 128 gives 0. Negative ones can pull characters and
  // lines over each other.
  label.Set(&LabelSettings::characterSpacing, input.Number(-64, 0.5f));
  label.Set(&LabelSettings::wordSpacing, input.Number(-64, 0.5f));
  label.Set(&LabelSettings::lineSpacing, input.Number(-64, 0.5f));
  label.Set(&LabelSettings::paragraphSpacing, input.Number(-64, 0.5f));
  label.Set(&LabelSettings::wrapRatio, input.Number(0, 1 / 255.f));
  label.Set(&LabelSettings::characterWidthAdjustment, input.Number(0, 0.5f));
  label.Set(&LabelSettings::lineSpacingAdjustment, input.Number(0, 1));
  label.Set(&LabelSettings::outlineWidth, input.Number(0, 0.25f));
  // Runs from -16 to 239, so it can lie before the text or past its end.
  label.Set(&LabelSettings::firstVisibleCharacter, input.Byte() - 16);
  label.Set(&LabelSettings::maxVisibleCharacters, Count(input.Byte()));
  label.Set(&LabelSettings::maxVisibleWords, Count(input.Byte()));
  label.Set(&LabelSettings::maxVisibleLines, Count(input.Byte()));
  label.Set(&LabelSettings::shownPage, input.Byte() - 4);

  const uint8_t look = input.Byte();
  // The low five bits are the emphasis and the top three the weight: 0xA3 gives 3 and 5.
  label.Set(&LabelSettings::emphasis, Emphasis{look & 31});
  label.Set(&LabelSettings::fontWeight, FontWeight{look >> 5});
  const uint8_t uses = input.Byte();
  if (uses & 1) label.Set(&LabelSettings::spriteAsset, assets.sprites);
  if (uses & 2) label.Set(&LabelSettings::styleSheet, assets.styles);
  // Works without the bit for the style sheet, so a label can have a style whose sheet it was not
  // given. "Loop" is not chosen here; only the text can name it.
  if (uses & 4)
    label.Set(&LabelSettings::style, assets.styles->Find(uses & 16 ? "Linked" : "Loud"));
  if (uses & 8) label.Set(&LabelSettings::font, assets.other);
}

/// Scripts may hand in any UTF-16, unpaired surrogates too.
String TextOf(fuzz::InputBytes& input) {
  const bool isUtf16 = input.Flag();
  const std::string_view rest = input.rest();
  if (!isUtf16) return String(rest);
  // Rounds down, so an odd last byte is dropped: five bytes make two units.
  std::u16string units(rest.size() / 2, 0);
  // Low byte first: 0x00 0xD8 gives the lone surrogate 0xD800. The low byte is made unsigned, as a
  // negative char would fill the high bits with ones.
  for (size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(static_cast<uint8_t>(rest[2 * i]) | rest[2 * i + 1] << 8);
  return String::FromUtf16(units);
}

}  // namespace
}  // namespace kr::text_mesh

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kr;
  using namespace kr::text_mesh;
  fuzz::StartEngine();
  // Built once, after the engine has started, and shared by all later runs.
  static const Assets assets;

  fuzz::InputBytes input(data, size);
  const Ref<Label> label = AddLabel(input.Flag(), assets);
  Configure(*label, input, assets);
  const Ref<WorldLabel> next = GameObject::Create("Next")->AddComponent<WorldLabel>();
  next->rectTransform()->setSize({100, 40});
  label->setLinkedLabel(next);

  const Ref<TextInfo> info = label->LayOut(TextOf(input));
  next->ForceUpdate();
  label->preferredWidth();
  label->preferredHeight();
  const Rect area = label->rect();
  // The corners put points right on the edges; in a label of no size all three coincide.
  for (const Vector2 point : {area.center(), area.min(), area.max()}) {
    FindCharacter(*info, point, Reach::Under, true);
    FindWord(*info, point, Reach::Nearest);
    FindLink(*info, point, Reach::Nearest);
    FindCaret(*info, point);
  }
  MarksOf(*info, 0, info->characterCount);
  // What a script reads of a link that was clicked, and of the words.
  for (const LinkInfo& link : info->usedLinks()) {
    link.GetId();
    link.GetText();
  }
  for (const WordInfo& word : info->usedWords()) word.GetText();

  // The linked label goes first, while the other still has its link to it.
  EngineObject::DestroyImmediate(next->gameObject());
  EngineObject::DestroyImmediate(label->gameObject());
  fuzz::NextFrame();
  return 0;
}
