/*
 * Casts rays through screen points to find world positions, carries a world point from one
 * camera's view to another's through viewport coordinates, and starts shake tweens. The functions
 * are static and keep no state; GetScreenPos is GetScreenPosEx without the answer about the side.
 */
#include "framework/components/motion/camera_util.h"

#include "platform/engine/rendering/components/camera.h"
#include "platform/packages/tweening/rendering/render_shortcuts.h"
#include "platform/packages/tweening/single_tween.h"

namespace kr {

Vector3 CameraUtil::GetWorldPos(const Ref<Camera>& camera, Vector2 screenPos, float distance) {
  if (!camera) return {};
  return camera->ScreenPointToRay({screenPos.x, screenPos.y, 0}).GetPoint(distance);
}

Vector3 CameraUtil::GetWorldPos(const Ref<Camera>& camera, Vector2 screenPos, bool useXYPlane) {
  if (!camera) return {};
  const Ray ray = camera->ScreenPointToRay({screenPos.x, screenPos.y, 0});
  float distance = 0;
  (useXYPlane ? kXYGroundPlane : kGroundPlane).Raycast(ray, distance);
  // The distance is signed, so a negative one gives a point behind the ray's origin.
  return ray.GetPoint(distance);
}

Vector3 CameraUtil::GetScreenPos(const Ref<Camera>& camera, const Ref<Camera>& uiCamera,
                                 Vector3 worldPos) {
  bool isReverse = false;
  return GetScreenPosEx(camera, uiCamera, worldPos, isReverse);
}

Vector3 CameraUtil::GetScreenPosEx(const Ref<Camera>& camera, const Ref<Camera>& uiCamera,
                                   Vector3 worldPos, Out<bool> isReverse) {
  // Set before the early return, so that the caller reads false when there is no camera.
  isReverse = false;
  if (!camera) return {};
  const Vector3 seen = camera->WorldToViewportPoint(worldPos);
  // The viewport z is the depth in front of the camera. A point at depth 0 counts as behind too.
  isReverse = seen.z <= 0;
  // `uiCamera` must be set whenever `camera` is. Only x and y carry over, and the depth is 0.
  return uiCamera->ViewportToWorldPoint({seen.x, seen.y, 0});
}

void CameraUtil::ShakeScreen(const Ref<Camera>& camera, float time, float amountX, float amountY,
                             float amountZ, float delay) {
  if (!camera) return;
  tweening::RenderShortcuts::ShakePosition(camera, time, {amountX, amountY, amountZ})->delay =
      delay;
}

}  // namespace kr
