#pragma once

#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/behaviour.h"

namespace kr {

class Camera;

/// Fades or switches off all the UI on and below its object.
class CanvasGroup : public Extends<CanvasGroup, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.CanvasGroup", Module::Engine);
  static void Reflect(MemberTable& members);

  /// Whether every group that governs the object is interactable.
  static bool AllowInteraction(const Ref<GameObject>& object);

  /// Whether pointers may hit what it governs at all.
  bool IsRaycastLocationValid(Vector2 /*screenPoint*/, const Ref<Camera>& /*camera*/) const {
    return blocksRaycasts;
  }

  float alpha() const { return alpha_; }
  void setAlpha(float alpha);

  bool interactable = true;
  /// While this is off, pointers pass through.
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

 private:
  float alpha_ = 1;
};

}  // namespace kr
