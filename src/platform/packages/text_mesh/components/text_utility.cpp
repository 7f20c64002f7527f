/*
 * Converts a screen position into a label's own space, measures how far a point lies from a
 * segment, and reads hexadecimal digits, all without any state.
 */
#include "platform/packages/text_mesh/components/text_utility.h"

#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/ui/canvas/rect_utility.h"
#include "platform/engine/ui/text/character_rules.h"
#include "platform/packages/text_mesh/components/label.h"

namespace kr::text_mesh {

Vector2 TextUtility::ToLocal(const Label& label, Vector3 screenPosition,
                             const Ref<Camera>& camera) {
  Vector2 local;
  if (RectUtility::ScreenToLocalPoint(label.rectTransform(), screenPosition.xy(), camera, local))
    return local;
  return {Math::kInfinity, Math::kInfinity};
}

float TextUtility::DistanceToSegment(Vector3 start, Vector3 end, Vector3 point) {
  const Vector3 way = end - start;
  // The point's projection as a fraction of the segment, clamped below so that beyond an end that
  // end is nearest. A segment without length takes 0, which avoids a division by zero.
  const float share =
      way.sqrMagnitude() > 0 ? Vector3::Dot(point - start, way) / way.sqrMagnitude() : 0;
  return (start + way * Math::Clamp01(share) - point).magnitude();
}

int TextUtility::HexDigitValue(char16_t digit) {
  const char16_t lower = ToLower(digit);
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return IsAsciiDigit(digit) ? digit - '0' : 0;
}

int TextUtility::HexValue(const String& digits) {
  int value = 0;
  // "1F" gives 1, then 1 * 16 + 15 = 31.
  for (const char16_t digit : digits.ToUtf16()) value = value * 16 + HexDigitValue(digit);
  return value;
}

}  // namespace kr::text_mesh
