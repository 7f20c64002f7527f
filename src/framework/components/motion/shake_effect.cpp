/*
 * Passes its authored values to `CameraUtil::ShakeScreen`, either from OnEnable or when other code
 * calls Shake. Without a `shakeCamera` that call does nothing.
 */
#include "framework/components/motion/shake_effect.h"

#include "base/members.h"
#include "framework/components/motion/camera_util.h"
#include "platform/engine/rendering/components/camera.h"

namespace kr {

void ShakeEffect::Reflect(MemberTable& members) {
  members.Field<&ShakeEffect::time>("time");
  members.Field<&ShakeEffect::amountX>("amountX");
  members.Field<&ShakeEffect::amountY>("amountY");
  members.Field<&ShakeEffect::amountZ>("amountZ");
  members.Field<&ShakeEffect::delay>("delay");
  members.Field<&ShakeEffect::shakeCamera>("shakeCamera");
  members.Field<&ShakeEffect::autoShake>("autoShake");
}

void ShakeEffect::Shake() {
  CameraUtil::ShakeScreen(shakeCamera, time, amountX, amountY, amountZ, delay);
}

void ShakeEffect::OnEnable() {
  // Every enabling starts another shake. With `autoShake` off, only a direct call to Shake does.
  if (autoShake) Shake();
}

}  // namespace kr
