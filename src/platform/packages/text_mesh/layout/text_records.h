#pragma once

#include "platform/engine/math/rect.h"
#include "platform/packages/text_mesh/layout/label_settings.h"

namespace kr::text_mesh {

// What a label found out about its text. Positions are in the label's own space.

class Label;

/// Distances from the four edges of a rectangle.
struct Offsets {
  static constexpr TypeDecl kType = DeclareBlittableStruct("TextMesh.Offsets", Module::TextMesh);
  bool operator==(const Offsets&) const = default;

  /// The two of an axis at once; reading gives the first.
  float horizontal() const { return left; }
  void setHorizontal(float offset) { left = right = offset; }
  float vertical() const { return top; }
  void setVertical(float offset) { top = bottom = offset; }

  Offsets operator*(float factor) const {
    return {left * factor, right * factor, top * factor, bottom * factor};
  }

  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

struct Highlight {
  static constexpr TypeDecl kType = DeclareBlittableStruct("TextMesh.Highlight", Module::TextMesh);
  bool operator==(const Highlight&) const = default;

  Color32 color;
  Offsets padding;
};

struct Extents {
  static constexpr TypeDecl kType = DeclareBlittableStruct("TextMesh.Extents", Module::TextMesh);
  String ToString() const;

  Vector2 min;
  Vector2 max;
};

struct TextVertex {
  static constexpr TypeDecl kType = DeclareBlittableStruct("TextMesh.TextVertex", Module::TextMesh);

  Vector3 position;
  Vector2 uv;
  Color32 color;
};

/// One character of the text without its markup.
struct PlacedCharacter {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("TextMesh.PlacedCharacter", Module::TextMesh);

  /// The room that it takes in its line.
  Rect cell() const { return Rect::MinMaxRect(penStart, bottom, penEnd, top); }

  /// The first unit of one that takes two.
  char16_t character = 0;
  int sourceIndex = 0;
  int sourceLength = 0;
  ElementKind kind = ElementKind::Character;
  Ref<TextElement> element;
  Ref<FontAsset> font;
  Ref<SpriteAsset> spriteAsset;
  int spriteIndex = -1;
  Ref<Material> material;
  /// The mesh info that has its quad.
  int meshIndex = 0;
  bool usesOtherTypeface = false;
  float pointSize = 0;
  int line = 0;
  int page = 0;
  int firstVertex = 0;
  TextVertex bottomLeftVertex;
  TextVertex topLeftVertex;
  TextVertex topRightVertex;
  TextVertex bottomRightVertex;
  Vector3 bottomLeft;
  Vector3 topLeft;
  Vector3 topRight;
  Vector3 bottomRight;
  float penStart = 0;
  float penEnd = 0;
  float top = 0;
  float baseline = 0;
  float bottom = 0;
  float aspectRatio = 0;
  /// From the pixels of its asset to the label's units.
  float scale = 0;
  Color32 color;
  Color32 underlineColor;
  int underlineVertex = 0;
  Color32 strikethroughColor;
  int strikethroughVertex = 0;
  Color32 highlightColor;
  Highlight highlight;
  Emphasis emphasis = Emphasis::None;
  bool isVisible = false;
};

struct LineInfo {
  static constexpr TypeDecl kType = DeclareBlittableStruct("TextMesh.LineInfo", Module::TextMesh);

  int firstCharacter = 0;
  int characterCount = 0;
  int page = 0;
  float baseline = 0;
  Extents extents;
};

struct PageInfo {
  static constexpr TypeDecl kType = DeclareBlittableStruct("TextMesh.PageInfo", Module::TextMesh);

  int firstCharacter = 0;
  int characterCount = 0;
};

struct WordInfo {
  static constexpr TypeDecl kType = DeclareBoxedStruct("TextMesh.WordInfo", Module::TextMesh);
  String GetText() const;

  Ref<Label> label;
  int firstCharacter = 0;
  int lastCharacter = 0;
  int characterCount = 0;
};

struct LinkInfo {
  static constexpr TypeDecl kType = DeclareBoxedStruct("TextMesh.LinkInfo", Module::TextMesh);
  String GetText() const;
  String GetId() const;

  Ref<Label> label;
  int idHash = 0;
  /// In the label's text with its markup.
  int idStart = 0;
  int idLength = 0;
  int firstCharacter = 0;
  int characterCount = 0;
};

/// A material with the asset whose glyphs it draws.
struct MaterialUse {
  static constexpr TypeDecl kType = DeclareBoxedStruct("TextMesh.MaterialUse", Module::TextMesh);

  static MaterialUse Of(int index, const Ref<FontAsset>& font, const Ref<SpriteAsset>& spriteAsset,
                        const Ref<Material>& material, float padding);
  static bool Contains(const Array<MaterialUse>& uses, FontAsset& font);
  /// Each gives the material's place, and enters it if it has none. `places` is keyed by the
  /// materials' instance ids; `uses` is replaced when it is too short.
  static int AddForFont(const Ref<Material>& material, const Ref<FontAsset>& font,
                        Array<MaterialUse>& uses, Dictionary<int, int>& places);
  static int AddForSprites(const Ref<Material>& material, const Ref<SpriteAsset>& spriteAsset,
                           Array<MaterialUse>& uses, Dictionary<int, int>& places);

  int index = 0;
  Ref<FontAsset> font;
  Ref<SpriteAsset> spriteAsset;
  Ref<Material> material;
  bool isDefault = false;
  bool isFallback = false;
  Ref<Material> fallbackMaterial;
  float padding = 0;
  /// The quads that it draws.
  int useCount = 0;
};

}  // namespace kr::text_mesh
