#pragma once

#include "base/list.h"

namespace kr::text_mesh {

/// How far a glyph and the pen behind it are moved, in pixels at the asset's own size.
struct GlyphValues {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("TextMesh.GlyphValues", Module::TextMesh);
  static void Reflect(MemberTable& members);

  friend GlyphValues operator+(GlyphValues a, GlyphValues b) {
    return {a.shiftX + b.shiftX, a.shiftY + b.shiftY, a.advanceX + b.advanceX,
            a.advanceY + b.advanceY};
  }

  float shiftX = 0;
  float shiftY = 0;
  float advanceX = 0;
  float advanceY = 0;
};

struct GlyphAdjustment {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("TextMesh.GlyphAdjustment", Module::TextMesh);
  static void Reflect(MemberTable& members);

  uint32_t glyphIndex = 0;
  GlyphValues values;
};

enum class PairFlags { None = 0, IgnoreSpacing = 1 };
constexpr TypeDecl DeclareType(PairFlags) {
  return DeclareEnum("TextMesh.PairFlags", Module::TextMesh);
}

/// What changes when two glyphs stand side by side.
class PairAdjustment : public Extends<PairAdjustment> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.PairAdjustment", Module::TextMesh);
  static void Reflect(MemberTable& members);

  PairAdjustment() = default;
  PairAdjustment(GlyphAdjustment first, GlyphAdjustment second) : first(first), second(second) {}

  static uint64_t KeyOf(uint32_t first, uint32_t second) { return uint64_t{first} << 32 | second; }
  uint64_t key() const { return KeyOf(first.glyphIndex, second.glyphIndex); }

  GlyphAdjustment first;
  GlyphAdjustment second;
  PairFlags flags = PairFlags::None;
};

/// The kerning of a font asset.
class FeatureTable : public Extends<FeatureTable> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.FeatureTable", Module::TextMesh);
  static void Reflect(MemberTable& members);

  /// By the first glyph, then the second.
  void SortPairs();

  ListRef<Ref<PairAdjustment>> pairs = New<List<Ref<PairAdjustment>>>();
};

}  // namespace kr::text_mesh
