#pragma once

#include "base/out.h"
#include "platform/engine/math/plane.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Camera;

/// Converts between screen and world, and shakes cameras. Without a `camera`, every function gives
/// the zero vector or does nothing.
class CameraUtil : public Extends<CameraUtil, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("CameraUtil", Module::Framework);

  enum class DragMode { None, Drag, Scroll };

  static constexpr Plane kGroundPlane = {Vector3::up(), 0};
  static constexpr Plane kXYGroundPlane = {Vector3::forward(), 0};

  /// The point at that distance along the ray through the screen point.
  static Vector3 GetWorldPos(const Ref<Camera>& camera, Vector2 screenPos, float distance);
  /// Where that ray's line meets a ground plane, which may be behind the camera.
  static Vector3 GetWorldPos(const Ref<Camera>& camera, Vector2 screenPos, bool useXYPlane);

  /// The point that `uiCamera` shows where `camera` shows `worldPos`.
  static Vector3 GetScreenPos(const Ref<Camera>& camera, const Ref<Camera>& uiCamera,
                              Vector3 worldPos);
  /// Also tells whether `worldPos` lies behind `camera`.
  static Vector3 GetScreenPosEx(const Ref<Camera>& camera, const Ref<Camera>& uiCamera,
                                Vector3 worldPos, Out<bool> isReverse);

  static void ShakeScreen(const Ref<Camera>& camera, float time, float amountX, float amountY,
                          float amountZ, float delay);
};

}  // namespace kr
