#pragma once

#include "platform/engine/ui/canvas/rect_utility.h"
#include "platform/packages/text_mesh/layout/hit_testing.h"

namespace kr::text_mesh {

/// Between the screen and a label's text, and small helpers for text. The camera is null for a
/// label on an overlay canvas.
struct TextUtility {
  static constexpr TypeDecl kType = DeclareStaticClass("TextMesh.TextUtility", Module::TextMesh);

  /// Where a screen position lies in the label's space; nowhere near if it misses its plane.
  static Vector2 ToLocal(const Label& label, Vector3 screenPosition, const Ref<Camera>& camera);
  /// From `point` to the nearest point between `start` and `end`.
  static float DistanceToSegment(Vector3 start, Vector3 end, Vector3 point);

  /// Both change ASCII letters only.
  static char16_t ToLower(char16_t letter) {
    return letter >= 'A' && letter <= 'Z' ? letter + ('a' - 'A') : letter;
  }
  static char16_t ToUpper(char16_t letter) {
    return letter >= 'a' && letter <= 'z' ? letter - ('a' - 'A') : letter;
  }
  /// What is no hexadecimal digit counts as 0.
  static int HexDigitValue(char16_t digit);
  static int HexValue(const String& digits);
};

}  // namespace kr::text_mesh
