#include "bindings/wrap/rows.h"
#include "framework/components/motion/camera_util.h"
#include "framework/components/motion/camera_viewpoint_rect_controller.h"
#include "framework/components/motion/custom_smooth_follow.h"
#include "framework/components/motion/random_rotate.h"
#include "framework/components/motion/rotate.h"
#include "framework/components/motion/shake_effect.h"
#include "platform/engine/rendering/components/camera.h"

namespace kr {
namespace {

void Describe(Wrap<CameraUtil>& w) {
  w.Constructor<>(2142046568);
  w.Static<Overload<const Ref<Camera>&, Vector2, float>(&CameraUtil::GetWorldPos)>(
      "GetWorldPos(camera, screenPos, distance)", 2827514886);
  w.Static<Overload<const Ref<Camera>&, Vector2, bool>(&CameraUtil::GetWorldPos)>(
      "GetWorldPos(camera, screenPos, useXYPlane)", 1882543329);
  w.Static<&CameraUtil::GetScreenPos>("GetScreenPos(camera, uiCamera, worldPos)", 2950993777);
  w.Static<&CameraUtil::GetScreenPosEx>("GetScreenPosEx(camera, uiCamera, worldPos, isReverse)",
                                        2755600967);
  w.Static<&CameraUtil::ShakeScreen>("ShakeScreen(camera, time, amountX, amountY, amountZ, delay)",
                                     2983346849);
}

void Describe(Wrap<CameraViewpointRectController>& w) {
  w.Constructor<>(2142046568);
}

void Describe(Wrap<CustomSmoothFollow>& w) {
  w.Constructor<>(2142046568);
  w.Field<&CustomSmoothFollow::target>("target", 159054454);
  w.Field<&CustomSmoothFollow::distance>("distance", 1849612139);
  w.Field<&CustomSmoothFollow::height>("height", 1849612139);
  w.Field<&CustomSmoothFollow::heightDamping>("heightDamping", 1849612139);
  w.Field<&CustomSmoothFollow::rotationDamping>("rotationDamping", 1849612139);
}

void Describe(Wrap<ShakeEffect>& w) {
  w.Constructor<>(2142046568);
  w.Method<&ShakeEffect::Shake>("Shake", 1528129282);
  w.Field<&ShakeEffect::time>("time", 1849612139);
  w.Field<&ShakeEffect::amountX>("amountX", 1849612139);
  w.Field<&ShakeEffect::amountY>("amountY", 1849612139);
  w.Field<&ShakeEffect::amountZ>("amountZ", 1849612139);
  w.Field<&ShakeEffect::delay>("delay", 1849612139);
  w.Field<&ShakeEffect::shakeCamera>("shakeCamera", 3748189463);
  w.Field<&ShakeEffect::autoShake>("autoShake", 2907536540);
}

void Describe(Wrap<RandomRotate>& w) {
  w.Constructor<>(2142046568);
  w.Field<&RandomRotate::xAxis>("xAxis", 2907536540);
  w.Field<&RandomRotate::yAxis>("yAxis", 2907536540);
  w.Field<&RandomRotate::zAxis>("zAxis", 2907536540);
  w.Field<&RandomRotate::minXAxis>("minXAxis", 1849612139);
  w.Field<&RandomRotate::maxXAxis>("maxXAxis", 1849612139);
  w.Field<&RandomRotate::minYAxis>("minYAxis", 1849612139);
  w.Field<&RandomRotate::maxYAxis>("maxYAxis", 1849612139);
  w.Field<&RandomRotate::minZAxis>("minZAxis", 1849612139);
  w.Field<&RandomRotate::maxZAxis>("maxZAxis", 1849612139);
}

void Describe(Wrap<Rotate>& w) {
  w.Constructor<>(2142046568);
  w.Field<&Rotate::axis>("axis", 3966164038);
  w.Field<&Rotate::rate>("rate", 1849612139);
  w.Field<&Rotate::useWorldSpace>("useWorldSpace", 2907536540);
}

}  // namespace

void AddMotionRows(Rows& rows) {
  rows.Add<CameraUtil>(Describe);
  rows.Add<CameraViewpointRectController>(Describe);
  rows.Add<CustomSmoothFollow>(Describe);
  rows.Add<ShakeEffect>(Describe);
  rows.Add<RandomRotate>(Describe);
  rows.Add<Rotate>(Describe);
}

}  // namespace kr
