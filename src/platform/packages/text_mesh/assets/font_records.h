#pragma once

#include "base/ref.h"
#include "base/string.h"
#include "base/type_of.h"

namespace kr::text_mesh {

class FontAsset;

/// Whether an asset takes in the glyphs that it lacks from its font file.
enum class AtlasPopulation { Fixed, OnDemand };
constexpr TypeDecl DeclareType(AtlasPopulation) {
  return DeclareEnum("TextMesh.AtlasPopulation", Module::TextMesh);
}

/// Whether the edges of glyphs are shaded.
enum class GlyphRendering { Smooth, Hard };
constexpr TypeDecl DeclareType(GlyphRendering) {
  return DeclareEnum("TextMesh.GlyphRendering", Module::TextMesh);
}

enum class FontWeight {
  Thin,
  ExtraLight,
  Light,
  Regular,
  Medium,
  SemiBold,
  Bold,
  ExtraBold,
  Black
};
constexpr TypeDecl DeclareType(FontWeight) {
  return DeclareEnum("TextMesh.FontWeight", Module::TextMesh);
}

/// The typefaces that stand in for an asset at one weight.
struct WeightPair {
  static constexpr TypeDecl kType = DeclareBoxedStruct("TextMesh.WeightPair", Module::TextMesh);
  static void Reflect(MemberTable& members);

  Ref<FontAsset> regular;
  Ref<FontAsset> italic;
};

/// How an authoring tool made an asset. It is kept for that tool alone.
struct CreationSettings {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("TextMesh.CreationSettings", Module::TextMesh);
  static void Reflect(MemberTable& members);

  String sourceName;
  String sourceId;
  int samplingMode = 0;
  int pointSize = 0;
  int padding = 0;
  int packingMode = 0;
  int atlasWidth = 0;
  int atlasHeight = 0;
  int selectionMode = 0;
  String characters;
  String referencedFontId;
  String referencedTextId;
  int style = 0;
  float styleModifier = 0;
  int rendering = 0;
  bool includesFeatures = false;
};

}  // namespace kr::text_mesh
