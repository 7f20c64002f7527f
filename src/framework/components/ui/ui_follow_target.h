#pragma once

#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Keeps a UI element over an object of the world. The element is anchored at its parent's centre
/// and has one child, which is shown while the target is in view.
class UIFollowTarget : public Extends<UIFollowTarget, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("UIFollowTarget", Module::Framework);
  static void Reflect(MemberTable& members);

  /// The cameras of followers that start without their own. Null stands for the camera of the
  /// object "UICamera", and for the main camera.
  static void ConfigureCamera(const Ref<Camera>& uiCamera, const Ref<Camera>& mainCamera = nullptr);

  void ForceUpdate();
  void SetVisible(bool visible);
  bool visible() const { return isVisible_; }

  /// Once it has been set, positions are no longer whole pixels and `offsetX` and `offsetY` rest.
  Vector3 offsetWorldValue() const { return offsetWorldValue_.value_or(Vector3()); }
  void setOffsetWorldValue(Vector3 offset) { offsetWorldValue_ = offset; }

  void Start() override;
  void LateUpdate() override;

  Ref<Transform> target;
  Ref<Camera> gameCamera;
  Ref<Camera> uiCamera;
  bool disableIfInvisible = true;  ///< Also hides it when the target is beside the view.
  bool scaleFollowCameraHeight = false;
  float standardCameraHeightOnScale = 25;
  int offsetX = 0;
  int offsetY = 0;
  Vector3 offsetUIValue;

 protected:
  /// Called after each placement.
  virtual void OnUpdate(bool /*isVisible*/) {}

 private:
  void FindCameras();
  bool IsInView(Vector3 viewportPoint) const;
  void Place(Vector3 viewportPoint);

  std::optional<Vector3> offsetWorldValue_;
  Vector3 originScale_ = Vector3::one();
  bool isVisible_ = false;
  bool hasInit_ = false;
};

}  // namespace kr
