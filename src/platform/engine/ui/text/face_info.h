#pragma once

#include "base/string.h"
#include "base/type_decl.h"

namespace kr {

class MemberTable;

/// The names and the vertical measures of a typeface at one size, in pixels above the baseline.
struct FaceInfo {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.Text.FaceInfo", Module::Engine);
  static void Reflect(MemberTable& members);
  bool operator==(const FaceInfo&) const = default;

  String familyName;
  String styleName;
  int pointSize = 0;
  float lineHeight = 0;
  float ascent = 0;
  /// Negative.
  float descent = 0;
  float underlineOffset = 0;
  float underlineThickness = 0;
  /// Which face of the font file this is.
  int faceIndex = 0;
  /// What the measures were multiplied by; the engine measures at the size itself, so 1.
  float scale = 1;
  /// The tops of capitals and of small letters, and the line that the measures start from.
  float capLine = 0;
  float meanLine = 0;
  float baseline = 0;
  /// Raised and lowered text: how far from the baseline, and how large as a share of the size.
  float superscriptOffset = 0;
  float superscriptSize = 0;
  /// Negative.
  float subscriptOffset = 0;
  float subscriptSize = 0;
  float strikethroughOffset = 0;
  float strikethroughThickness = 0;
};

}  // namespace kr
