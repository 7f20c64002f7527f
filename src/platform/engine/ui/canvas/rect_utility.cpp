/*
 * Converts points between screen pixels, world space and a rectangle's own space, and builds hit
 * tests, pixel snapping, bounds and layout mirroring on that. The way in from the screen is a
 * single ray: ScreenPointToRay makes it, ScreenToWorldPoint cuts it with the rectangle's plane,
 * and ScreenToLocalPoint takes the hit into local space, where the hit tests compare it with the
 * rect. Nothing is kept between calls; the flips write only to the rectangle passed in and, if
 * asked, to its descendants.
 */
#include "platform/engine/ui/canvas/rect_utility.h"

#include <cmath>
#include <tuple>
#include <utility>

#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/ui/canvas/canvas.h"

namespace kr {
namespace {

/// From the transform's space to that of an ancestor, or of the world if that is none of them.
/// Not passing through the world keeps the result exact while the ancestor moves.
Matrix4x4 MatrixUpTo(const Transform& ancestor, const Ref<Transform>& transform) {
  if (!transform || transform == &ancestor) return Matrix4x4::identity();
  // The parents' matrix stands on the left, so a point goes through the local scale, rotation and
  // position first and through the parents after that.
  return MatrixUpTo(ancestor, transform->parent()) * Matrix4x4::TRS(transform->localPosition(),
                                                                    transform->localRotation(),
                                                                    transform->localScale());
}

}  // namespace

bool RectUtility::ScreenToWorldPoint(const Ref<Transform>& rect, Vector2 screenPoint,
                                     const Ref<Camera>& camera, Out<Vector3> worldPoint) {
  worldPoint = Vector3();
  const Ray ray = ScreenPointToRay(camera, screenPoint);
  const Vector3 normal = rect->forward();
  const float distance =
      Vector3::Dot(rect->position() - ray.origin, normal) / Vector3::Dot(ray.direction, normal);
  // A ray parallel to the plane divides by zero, which gives infinity, or NaN if it starts in the
  // plane; both are turned away here. A plane behind a camera is no hit, but without a camera the
  // rectangle may lie on either side of the screen point.
  if (!std::isfinite(distance) || (camera && distance < 0)) return false;
  worldPoint = ray.GetPoint(distance);
  return true;
}

bool RectUtility::ScreenToLocalPoint(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                     const Ref<Camera>& camera, Out<Vector2> localPoint) {
  Vector3 world;
  const bool meets = ScreenToWorldPoint(rect, screenPoint, camera, world);
  localPoint = meets ? rect->InverseTransformPoint(world).xy() : Vector2();
  return meets;
}

bool RectUtility::ContainsScreenPoint(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                      const Ref<Camera>& camera) {
  // Every point would fall on the pivot of a rectangle that is scaled to nothing.
  const Vector3 scale = rect->worldScale();
  Vector2 local;
  return scale.x != 0 && scale.y != 0 && ScreenToLocalPoint(rect, screenPoint, camera, local) &&
         rect->rect().Contains(local);
}

bool RectUtility::ContainsScreenPoint(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                      const Ref<Camera>& camera, Vector4 offset) {
  const Vector3 scale = rect->worldScale();
  Vector2 local;
  if (scale.x == 0 || scale.y == 0 || !ScreenToLocalPoint(rect, screenPoint, camera, local)) {
    return false;
  }
  const Rect own = rect->rect();
  // Positive offsets push all four sides outward: with x from 0 to 100, offset.x = 10 and offset.z
  // = 5 accept -10 to 105. Negative ones shrink the area.
  return Rect::MinMaxRect(own.xMin() - offset.x, own.yMin() - offset.y, own.xMax() + offset.z,
                          own.yMax() + offset.w)
      .Contains(local);
}

Vector2 RectUtility::WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint) {
  return (camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint).xy();
}

Ray RectUtility::ScreenPointToRay(const Ref<Camera>& camera, Vector2 screenPoint) {
  const Vector3 point = Vector3::From(screenPoint);
  return camera ? camera->ScreenPointToRay(point) : Ray{point, Vector3::forward()};
}

Vector2 RectUtility::PixelAdjustPoint(Vector2 point, const Ref<Transform>& transform,
                                      const Ref<Canvas>& canvas) {
  if (!transform || !canvas || !canvas->pixelPerfect() ||
      canvas->renderMode() == Canvas::RenderMode::WorldSpace) {
    return point;
  }
  const Ref<Camera> camera = canvas->isOverlay() ? nullptr : canvas->worldCamera();
  const Vector2 screen =
      WorldToScreenPoint(camera, transform->TransformPoint(Vector3::From(point)));
  Vector3 world;
  // The rounded pixel is cast back onto the transform's plane, so a point seen at (10.4, 20.6)
  // moves to where (10, 21) meets it. If that ray misses, the point stays as it was.
  if (!ScreenToWorldPoint(transform, {std::round(screen.x), std::round(screen.y)}, camera, world))
    return point;
  return transform->InverseTransformPoint(world).xy();
}

Rect RectUtility::PixelAdjustRect(const Ref<RectTransform>& rect, const Ref<Canvas>& canvas) {
  const Rect own = rect->rect();
  // Each corner is rounded by itself, so the size can change: on an unscaled overlay, sides at 0.4
  // and 10.6 become 0 and 11, and the width grows from 10.2 to 11.
  const Vector2 min = PixelAdjustPoint(own.min(), rect, canvas);
  const Vector2 max = PixelAdjustPoint(own.max(), rect, canvas);
  return Rect::From(min, max - min);
}

Rect RectUtility::BoundsIn(const Ref<Transform>& space, const Ref<RectTransform>& rect) {
  const Matrix4x4 matrix = MatrixUpTo(*space, rect);
  // MatrixUpTo stops at `space` only if it is an ancestor. Otherwise its result ends in the world
  // and still has to be taken into `space`.
  return TransformedBounds(rect->IsChildOf(space) ? matrix : space->worldToLocalMatrix() * matrix,
                           rect->rect());
}

Rect TransformedBounds(const Matrix4x4& matrix, Rect rect) {
  const Vector2 origin = matrix.MultiplyPoint3x4(Vector3::From(rect.min())).xy();
  const Vector2 across = matrix.MultiplyVector({rect.width, 0, 0}).xy();
  const Vector2 up = matrix.MultiplyVector({0, rect.height, 0}).xy();
  // The negative parts of both edges lead from the transformed corner to the lowest one. A 4 by 2
  // rectangle at the origin, turned by 90 degrees, has the edges (0, 4) and (-2, 0), so its bounds
  // start at (-2, 0) and measure 2 by 4.
  return Rect::From(origin + Vector2::Min(across, {}) + Vector2::Min(up, {}),
                    {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

void RectUtility::FlipLayoutOnAxis(const Ref<RectTransform>& rect, int axis, bool keepPositioning,
                                   bool recursive) {
  // This also ends the recursion at a child without a rect transform, whose own children are then
  // left alone.
  if (!rect) return;
  CheckIndex(axis, 2);
  if (recursive) {
    for (int i = 0; i < rect->childCount(); ++i) {
      FlipLayoutOnAxis(Cast<RectTransform>(rect->GetChild(i)), axis, false, true);
    }
  }
  Vector2 pivot = rect->pivot();
  pivot[axis] = 1 - pivot[axis];
  rect->setPivot(pivot);
  if (keepPositioning) return;
  Vector2 position = rect->anchoredPosition();
  position[axis] = -position[axis];
  Vector2 low = rect->anchorMin();
  Vector2 high = rect->anchorMax();
  // Mirrored anchors trade places, so low stays below high: 0.1 and 0.4 become 0.6 and 0.9. The
  // pair holds both results before either is assigned.
  std::tie(low[axis], high[axis]) = std::pair(1 - high[axis], 1 - low[axis]);
  rect->SetAnchors(low, high);
  rect->setAnchoredPosition(position);
}

void RectUtility::FlipLayoutAxes(const Ref<RectTransform>& rect, bool keepPositioning,
                                 bool recursive) {
  if (!rect) return;
  if (recursive) {
    for (int i = 0; i < rect->childCount(); ++i) {
      FlipLayoutAxes(Cast<RectTransform>(rect->GetChild(i)), false, true);
    }
  }
  const auto swapped = [](Vector2 v) { return Vector2{v.y, v.x}; };
  rect->setPivot(swapped(rect->pivot()));
  // The size is swapped even with `keepPositioning`: an offset of (100, 30) becomes (30, 100).
  rect->setSizeOffset(swapped(rect->sizeOffset()));
  if (keepPositioning) return;
  const Vector2 position = swapped(rect->anchoredPosition());
  rect->SetAnchors(swapped(rect->anchorMin()), swapped(rect->anchorMax()));
  rect->setAnchoredPosition(position);
}

}  // namespace kr
