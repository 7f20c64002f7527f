#pragma once

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/rendering/components/camera.h"

namespace kr {

/// Small sums that UI scripts need. Rounding takes halves to the even number.
struct UIMath {
  static constexpr TypeDecl kType = DeclareStaticClass("UIMath", Module::Framework);

  /// Not clamped.
  static float Lerp(float from, float to, float factor) {
    return from * (1 - factor) + to * factor;
  }
  static int ClampIndex(int value, int max) {
    return value < 0 ? 0 : value < max ? value : max - 1;
  }
  static int RepeatIndex(int value, int max);
  /// Into -180 to 180. An angle that is not finite stays as it is.
  static float WrapAngle(float angle);
  static float Wrap01(float value);
  static float RotateTowards(float from, float to, float maxAngle);

  /// Anything but a hexadecimal digit counts as 15.
  static int HexToDecimal(char16_t digit);
  static char16_t DecimalToHexChar(int number);
  static String DecimalToHex8(int number);
  static String DecimalToHex24(int number);
  static String DecimalToHex32(int number);
  /// Red is the highest byte, alpha the lowest.
  static int ColorToInt(Color color);
  static Color IntToColor(int value) { return HexToColor(uint32_t(value)); }
  static Color HexToColor(uint32_t value);
  /// With a space before each of the three lowest bytes. The bits count round beyond 32.
  static String IntToBinary(int value, int bits);

  /// Pixels count from the top, texture coordinates from the bottom.
  static Rect ConvertToTexCoords(Rect rect, int width, int height);
  static Rect ConvertToPixels(Rect rect, int width, int height, bool round);
  static Rect MakePixelPerfect(Rect rect);
  static Rect MakePixelPerfect(Rect rect, int width, int height);
  /// The offset that brings a rectangle into an area, or over it if the rectangle is the larger.
  static Vector2 ConstrainRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea);

  // Springs take a step every millisecond, for a second at most.

  /// Slows `velocity` and returns the way covered.
  static Vector3 SpringDampen(Vector3& velocity, float strength, float deltaTime);
  static Vector2 SpringDampen(Vector2& velocity, float strength, float deltaTime);
  static float SpringLerp(float strength, float deltaTime);
  static float SpringLerp(float from, float to, float strength, float deltaTime);
  static Vector2 SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime);
  static Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime);
  static Quaternion SpringLerp(Quaternion from, Quaternion to, float strength, float deltaTime);

  /// To the quadrilateral of the first four points; 0 inside it.
  static float DistanceToRectangle(const Array<Vector2>& screenPoints, Vector2 position);
  static float DistanceToRectangle(const Array<Vector3>& worldPoints, Vector2 position,
                                   const Ref<Camera>& camera);

  /// The even height that looks at 96 dots per inch as `height` does on this screen.
  static int AdjustByDPI(float height);
  static Vector2 ScreenToPixels(Vector2 position, const Ref<Transform>& relativeTo,
                                const Ref<Camera>& camera);
  static Vector2 ScreenToParentPixels(Vector2 position, const Ref<Transform>& relativeTo,
                                      const Ref<Camera>& camera);
  /// Where the UI camera sees what the world camera sees there, in the space of the parent.
  static Vector3 WorldToLocalPoint(Vector3 worldPosition, const Ref<Camera>& worldCamera,
                                   const Ref<Camera>& uiCamera, const Ref<Transform>& relativeTo);
  static void OverlayPosition(const Ref<Transform>& transform, Vector3 worldPosition,
                              const Ref<Camera>& worldCamera, const Ref<Camera>& uiCamera);

  /// Around the model's renderers as if it stood at the origin, sized as if nothing were scaled.
  static Bounds BOUNDS(const Ref<Transform>& model);
  /// The mean of its renderers' centres.
  static Vector3 CENTER(const Ref<Transform>& model);
};

}  // namespace kr
