#pragma once

#include "base/ref.h"
#include "platform/engine/math/vector3.h"

namespace kr {

class GameObject;
class Raycaster;

/// One thing under a pointer.
struct RaycastResult {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Engine.Events.RaycastResult", Module::EngineUI);
  bool operator==(const RaycastResult&) const = default;

  bool isValid() const { return gameObject && raycaster; }
  void Clear() { *this = {}; }

  Ref<GameObject> gameObject;
  Ref<Raycaster> raycaster;
  /// The place in the order of drawing: the highest is on top.
  int depth = 0;
  /// From the camera; it decides between equal depths.
  float distance = 0;
  Vector3 worldPosition;
  Vector2 screenPosition;
  /// The place in the event system's list of results, the topmost first.
  int index = 0;
  /// The way the hit surface faces, towards the pointer.
  Vector3 worldNormal;
  /// Of the canvas that draws what was hit: its sorting layer's id and its order.
  int sortingLayer = 0;
  int sortingOrder = 0;
  /// The display the pointer is on; there is one.
  int displayIndex = 0;
};

}  // namespace kr
