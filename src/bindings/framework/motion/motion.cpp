/*
 * Binds camera helpers and the follow, shake and rotation components for scripts. CameraUtil
 * offers static functions, while most of the other types expose fields that tune an instance.
 * CameraViewpointRectController has nothing but a constructor. AddMotionRows hands over the six
 * descriptions, each picked from the Describe overloads by its type.
 */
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
  w.Constructor<>();
  // The two GetWorldPos forms take three arguments each and differ in the last one. Overload
  // spells out the parameter types to select one address; a bare &CameraUtil::GetWorldPos would be
  // ambiguous.
  w.Static<Overload<const Ref<Camera>&, Vector2, float>(&CameraUtil::GetWorldPos)>(
      "GetWorldPos(camera, screenPos, distance)", 2827514886);
  // Since float and bool convert to each other in C++, the type of the last argument decides which
  // form a call reaches: 1.0f picks the distance form above and true picks this one. The last name
  // in the label shows the difference to scripts.
  w.Static<Overload<const Ref<Camera>&, Vector2, bool>(&CameraUtil::GetWorldPos)>(
      "GetWorldPos(camera, screenPos, useXYPlane)", 1882543329);
  w.Static<&CameraUtil::GetScreenPos>("GetScreenPos(camera, uiCamera, worldPos)", 2950993777);
  w.Static<&CameraUtil::GetScreenPosEx>("GetScreenPosEx(camera, uiCamera, worldPos, isReverse)",
                                        2755600967);
  // Everything the shake needs comes in as arguments here. ShakeEffect below keeps values with the
  // same names as fields on an instance.
  w.Static<&CameraUtil::ShakeScreen>("ShakeScreen(camera, time, amountX, amountY, amountZ, delay)",
                                     2983346849);
}

void Describe(Wrap<CameraViewpointRectController>& w) {
  w.Constructor<>();
}

void Describe(Wrap<CustomSmoothFollow>& w) {
  w.Constructor<>();
  w.Field<&CustomSmoothFollow::target>("target");
  w.Field<&CustomSmoothFollow::distance>("distance");
  w.Field<&CustomSmoothFollow::height>("height");
  w.Field<&CustomSmoothFollow::heightDamping>("heightDamping");
  w.Field<&CustomSmoothFollow::rotationDamping>("rotationDamping");
}

void Describe(Wrap<ShakeEffect>& w) {
  w.Constructor<>();
  // CameraShake binds its own Shake without arguments under this same name and number, so the
  // owning class is what tells the two rows apart.
  w.Method<&ShakeEffect::Shake>("Shake", 1528129282);
  w.Field<&ShakeEffect::time>("time");
  w.Field<&ShakeEffect::amountX>("amountX");
  w.Field<&ShakeEffect::amountY>("amountY");
  w.Field<&ShakeEffect::amountZ>("amountZ");
  w.Field<&ShakeEffect::delay>("delay");
  w.Field<&ShakeEffect::shakeCamera>("shakeCamera");
  w.Field<&ShakeEffect::autoShake>("autoShake");
}

void Describe(Wrap<RandomRotate>& w) {
  w.Constructor<>();
  w.Field<&RandomRotate::xAxis>("xAxis");
  w.Field<&RandomRotate::yAxis>("yAxis");
  w.Field<&RandomRotate::zAxis>("zAxis");
  // The limits are separate fields for each axis, so a script that moves a range sets its two ends
  // in two writes, and the component can hold one new and one old limit in between.
  w.Field<&RandomRotate::minXAxis>("minXAxis");
  w.Field<&RandomRotate::maxXAxis>("maxXAxis");
  w.Field<&RandomRotate::minYAxis>("minYAxis");
  w.Field<&RandomRotate::maxYAxis>("maxYAxis");
  w.Field<&RandomRotate::minZAxis>("minZAxis");
  w.Field<&RandomRotate::maxZAxis>("maxZAxis");
}

void Describe(Wrap<Rotate>& w) {
  w.Constructor<>();
  w.Field<&Rotate::axis>("axis");
  w.Field<&Rotate::rate>("rate");
  w.Field<&Rotate::useWorldSpace>("useWorldSpace");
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
