#pragma once

#include <climits>

#include "platform/engine/ui/layout/alignment.h"
#include "platform/packages/text_mesh/assets/font_asset.h"
#include "platform/packages/text_mesh/assets/gradient_preset.h"
#include "platform/packages/text_mesh/assets/sprite_asset.h"
#include "platform/packages/text_mesh/assets/style_sheet.h"

namespace kr::text_mesh {

/// Flags.
enum class Emphasis {
  None = 0,
  Bold = 1,
  Italic = 2,
  Underline = 4,
  Strikethrough = 8,
  Highlight = 16
};
constexpr TypeDecl DeclareType(Emphasis) {
  return DeclareEnum("TextMesh.Emphasis", Module::TextMesh);
}

constexpr bool Has(Emphasis set, Emphasis flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

enum class HorizontalAlignment { Left, Center, Right };
constexpr TypeDecl DeclareType(HorizontalAlignment) {
  return DeclareEnum("TextMesh.HorizontalAlignment", Module::TextMesh);
}

enum class VerticalAlignment { Top, Middle, Bottom };
constexpr TypeDecl DeclareType(VerticalAlignment) {
  return DeclareEnum("TextMesh.VerticalAlignment", Module::TextMesh);
}

/// What becomes of the text that does not fit.
enum class Overflow {
  Show,
  Truncate,
  Ellipsis,
  Pages,   ///< It goes on further pages.
  Linked,  ///< It goes on in the linked label.
};
constexpr TypeDecl DeclareType(Overflow) {
  return DeclareEnum("TextMesh.Overflow", Module::TextMesh);
}

enum class TextureMapping { Character, Line, Paragraph };
constexpr TypeDecl DeclareType(TextureMapping) {
  return DeclareEnum("TextMesh.TextureMapping", Module::TextMesh);
}

/// Without `Draw` a label fills its text info and leaves its mesh alone.
enum class RenderFlags { None = 0, Draw = 1 };
constexpr TypeDecl DeclareType(RenderFlags) {
  return DeclareEnum("TextMesh.RenderFlags", Module::TextMesh);
}

/// Which glyph lies on top where two overlap.
enum class GeometryOrder { LastOnTop, FirstOnTop };
constexpr TypeDecl DeclareType(GeometryOrder) {
  return DeclareEnum("TextMesh.GeometryOrder", Module::TextMesh);
}

/// All that decides how a label lays out its text. Spacings are hundredths of the font size.
struct LabelSettings {
  static constexpr TypeDecl kType = DeclareBoxedStruct("TextMesh.LabelSettings", Module::TextMesh);
  static void Reflect(MemberTable& members);

  /// Null for the default asset.
  Ref<FontAsset> font;
  Ref<SpriteAsset> spriteAsset;
  Ref<StyleSheet> styleSheet;
  Ref<TextStyle> style;
  bool richText = true;
  /// Whether a backslash with an n or a t stands for that control character.
  bool parsesEscapes = false;

  float fontSize = 24;
  /// Takes the largest size between the two limits at which the text fits.
  bool autoSize = false;
  float minFontSize = 12;
  float maxFontSize = 72;
  FontWeight fontWeight = FontWeight::Regular;
  Emphasis emphasis = Emphasis::None;

  Color32 faceColor{255, 255, 255, 255};
  bool usesGradient = false;
  CornerColors gradient;
  /// Takes the place of `gradient`.
  Ref<GradientPreset> gradientPreset;
  bool tintsSprites = false;
  bool ignoresColorTags = false;

  bool rightToLeft = false;
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
  VerticalAlignment verticalAlignment = VerticalAlignment::Top;
  float characterSpacing = 0;
  float wordSpacing = 0;
  float lineSpacing = 0;
  float paragraphSpacing = 0;
  bool kerning = true;
  bool wrap = true;
  Overflow overflow = Overflow::Show;
  /// Left, top, right and bottom.
  Vector4 margin;

  /// The characters before it take no room; those beyond the limits keep theirs.
  int firstVisibleCharacter = 0;
  int maxVisibleCharacters = INT_MAX;
  int maxVisibleWords = INT_MAX;
  int maxVisibleLines = INT_MAX;
  /// Counted from 1.
  int shownPage = 1;

  RenderFlags renderFlags = RenderFlags::Draw;
  GeometryOrder geometryOrder = GeometryOrder::LastOnTop;
  /// Gives the rectangle the text's preferred size.
  bool fitsContainer = false;

  /// Drawn round the glyphs, under all faces; sprites have none.
  Color32 outlineColor{0, 0, 0, 255};
  /// In hundredths of the font size.
  float outlineWidth = 0;

  /// How far automatic sizing may bring the lines closer, in hundredths of the font size, and
  /// narrow the characters, in percent, before it makes the text smaller.
  float lineSpacingAdjustment = 0;
  float characterWidthAdjustment = 0;
  /// How evenly wrapped lines share the text: 0 fills each as far as the width goes, 1 makes them
  /// as even as they can be without needing another line.
  float wrapRatio = 0;

  /// How the second texture coordinates of the glyphs run from 0 to 1: across each quad, its
  /// line or its paragraph. Each line moves the horizontal ones on by the line offset.
  TextureMapping horizontalMapping = TextureMapping::Character;
  TextureMapping verticalMapping = TextureMapping::Character;
  float mappingLineOffset = 0;

  /// Takes the empty texels round each glyph into its quad, for materials that draw past its
  /// edge.
  bool extraPadding = false;

  /// A label in the scene drawn over everything else, whatever lies in front of it.
  bool isOverlay = false;
  /// A label in the scene seen from behind shows nothing.
  bool cullsBackFaces = false;
  /// Whether the mesh buffers shrink to the text, or keep the room that longer text once took.
  bool shrinksBuffers = true;

  /// A label in a canvas that a mask hides wholly is still not culled.
  bool ignoresVisibility = false;

  /// The vertical alignment takes the text down to the descender of its last shown character,
  /// not of its last line.
  bool alignsToVisibleDescender = false;
  /// A clip player writes its settings straight into their fields: the label compares them with
  /// what it last laid out each frame.
  bool usesLegacyAnimation = false;

  // Only stored: glyphs are drawn from bitmaps, not from distance fields, so nothing drawn
  // depends on the projection or the scale, and no material here draws the sides of extruded
  // glyphs.
  bool isOrthographic = false;
  bool hasStaticScale = false;
  bool isVolumetric = false;

  bool operator==(const LabelSettings&) const = default;
};

}  // namespace kr::text_mesh
