#pragma once

#include "platform/engine/math/ray.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/ui/canvas/rect_transform.h"

namespace kr {

class Camera;
class Canvas;

/// Between the screen and rectangles. The camera is null for an overlay canvas, on which world
/// positions are screen pixels.
struct RectUtility {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.RectUtility", Module::Engine);

  /// Where the point's ray meets the plane of the rectangle; false if it does not.
  static bool ScreenToWorldPoint(const Ref<Transform>& rect, Vector2 screenPoint,
                                 const Ref<Camera>& camera, Out<Vector3> worldPoint);
  static bool ScreenToLocalPoint(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                 const Ref<Camera>& camera, Out<Vector2> localPoint);
  static bool ContainsScreenPoint(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                  const Ref<Camera>& camera);
  /// The same for the rectangle grown by `offset` at the left, bottom, right and top.
  static bool ContainsScreenPoint(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                  const Ref<Camera>& camera, Vector4 offset);
  static Vector2 WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint);
  /// From the screen into the scene: straight ahead from the point itself without a camera.
  static Ray ScreenPointToRay(const Ref<Camera>& camera, Vector2 screenPoint);

  /// A point in the transform's space, moved to the nearest whole pixel when the canvas is
  /// pixel perfect on the screen; otherwise as it is.
  static Vector2 PixelAdjustPoint(Vector2 point, const Ref<Transform>& transform,
                                  const Ref<Canvas>& canvas);
  /// The rectangle in its own space, its corners put on whole pixels the same way.
  static Rect PixelAdjustRect(const Ref<RectTransform>& rect, const Ref<Canvas>& canvas);

  /// The upright rectangle around `rect`, as `space` sees it.
  static Rect BoundsIn(const Ref<Transform>& space, const Ref<RectTransform>& rect);

  /// Mirrors the rectangle's pivot on an axis and, unless `keepPositioning`, its anchors and
  /// position too, so that it stands on the other side of its parent. `recursive` mirrors the
  /// children as well, each with its position.
  static void FlipLayoutOnAxis(const Ref<RectTransform>& rect, int axis, bool keepPositioning,
                               bool recursive);
  /// Swaps the rectangle's axes the same way.
  static void FlipLayoutAxes(const Ref<RectTransform>& rect, bool keepPositioning, bool recursive);
};

/// The upright rectangle around a transformed one.
Rect TransformedBounds(const Matrix4x4& matrix, Rect rect);

}  // namespace kr
