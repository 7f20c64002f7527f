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
};

}  // namespace kr
