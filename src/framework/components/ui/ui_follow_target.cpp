/*
 * Projects a world target through the game camera to a viewport point and puts the UI element at
 * the same viewport point of the UI camera. Start runs once, finds missing cameras and hides the
 * children; LateUpdate then tests visibility, switches the children when it changes, and places
 * the element. The default cameras are shared by all followers, so ConfigureCamera affects those
 * that have yet to start without their own.
 */
#include "framework/components/ui/ui_follow_target.h"

#include <cmath>

#include "base/members.h"
#include "base/service.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"
#include "platform/engine/ui/canvas/rect_transform.h"

namespace kr {

namespace {

struct DefaultCameras {
  Ref<Camera> ui;
  Ref<Camera> main;
};

}  // namespace

void UIFollowTarget::Reflect(MemberTable& members) {
  members.Field<&UIFollowTarget::target>("target");
  members.Field<&UIFollowTarget::gameCamera>("gameCamera");
  members.Field<&UIFollowTarget::uiCamera>("uiCamera");
  members.Field<&UIFollowTarget::disableIfInvisible>("disableIfInvisible");
  members.Field<&UIFollowTarget::scaleFollowCameraHeight>("scaleFollowCameraHeight");
  members.Field<&UIFollowTarget::standardCameraHeightOnScale>("standardCameraHeightOnScale");
}

void UIFollowTarget::ConfigureCamera(const Ref<Camera>& uiCamera, const Ref<Camera>& mainCamera) {
  // Both defaults are replaced together: leaving out the main camera clears an earlier one, and
  // FindCameras looks it up again when next needed.
  Service<DefaultCameras>() = {uiCamera, mainCamera};
}

void UIFollowTarget::ForceUpdate() {
  // Does nothing if Start has already run; otherwise it makes sure the cameras are there before
  // LateUpdate uses them.
  Start();
  LateUpdate();
}

void UIFollowTarget::SetVisible(bool visible) {
  isVisible_ = visible;
  const std::vector<Ref<Transform>> children = transform()->children();
  // Only a message: with several children, all of them are still switched below.
  if (children.size() > 1)
    Log::Info("实际子节点不能直接放在使用该组件的根节点下,需要增加一个二级节点！！");
  for (const Ref<Transform>& child : children) {
    if (child) child->gameObject()->SetActive(visible);
  }
}

void UIFollowTarget::Start() {
  // ForceUpdate may get here before the engine does, and a second run would hide the element again
  // and take an already changed scale as the original.
  if (std::exchange(hasInit_, true)) return;
  if (target) {
    FindCameras();
    // Hidden until LateUpdate has found the target in view, so it does not show at its unplaced
    // position.
    SetVisible(false);
  } else {
    Log::Error("Expected to have 'target' set to a valid transform");
    setEnabled(false);
  }

  constexpr Vector2 kCenter = {0.5f, 0.5f};
  const auto rect = Cast<RectTransform>(transform());
  if (rect && (rect->anchorMin() != kCenter || rect->anchorMax() != kCenter)) {
    Log::Error("This RectTransform has Anchors");
    setEnabled(false);
  }
  // Place scales from this value and not from the current scale, so the factor does not build up
  // from frame to frame.
  originScale_ = transform()->localScale();
}

void UIFollowTarget::FindCameras() {
  DefaultCameras& defaults = Service<DefaultCameras>();
  if (!gameCamera) {
    // The camera found is kept in the shared defaults, which spares later followers the search.
    if (!defaults.main) defaults.main = Camera::main();
    gameCamera = defaults.main;
  }
  if (!uiCamera) {
    if (const auto holder = defaults.ui ? nullptr : GameObject::Find("UICamera"))
      defaults.ui = holder->GetComponent<Camera>();
    uiCamera = defaults.ui;
  }
}

void UIFollowTarget::LateUpdate() {
  if (!target) {
    Log::Error("{} {}", gameObject()->ToString().text(), ValueText(transform()->parent()).text());
    setEnabled(false);
    return;
  }
  const Vector3 point = gameCamera->WorldToViewportPoint(target->position() + offsetWorldValue());
  const bool inView = IsInView(point);
  // isVisible_ holds the last result, so the children are switched only when the target enters or
  // leaves the view.
  if (inView != isVisible_) SetVisible(inView);
  if (inView) Place(point);
  // Also runs while the target is out of view, when nothing was placed.
  OnUpdate(inView);
}

bool UIFollowTarget::IsInView(Vector3 point) const {
  if (!target->gameObject()->activeInHierarchy()) return false;
  // A perspective camera would project a point behind it into the view as well, hence the test of
  // depth.
  if (!(point.z > 0 || gameCamera->orthographic)) return false;
  return !disableIfInvisible || (point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1);
}

void UIFollowTarget::Place(Vector3 viewportPoint) {
  const Ref<Transform> element = transform();
  element->setPosition(uiCamera->ViewportToWorldPoint(viewportPoint));
  Vector3 local = element->localPosition();
  // With offsetX 3, a local x of 10.7 becomes 10 + 3 = 13. offsetUIValue is added afterwards, so a
  // fraction in it survives.
  if (!offsetWorldValue_)
    local = {std::floor(local.x) + float(offsetX), std::floor(local.y) + float(offsetY), 0};
  local = local + offsetUIValue;
  element->setLocalPosition({local.x, local.y, 0});

  if (!scaleFollowCameraHeight) return;
  const float height = gameCamera->transform()->localPosition().y;
  // With the standard height 25, a camera at local height 50 gives half the original scale. Height
  // 0 keeps the current scale, as the division has no result.
  if (height != 0) element->setLocalScale(originScale_ * standardCameraHeightOnScale / height);
}

}  // namespace kr
