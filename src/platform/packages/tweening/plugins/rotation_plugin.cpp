/*
 * Keeps the change as the turn that leads from the start to the end, and applies a share of it on
 * the right of the start rotation.
 */
#include "platform/packages/tweening/plugins/rotation_plugin.h"

namespace kr::tweening {

Quaternion RotationPlugin::ToStartValue(const Ref<Subject>&, const Quaternion& value) {
  return value;
}

void RotationPlugin::ComputeChange(const Ref<Subject>& tween) {
  // Multiplying the start by this gives the end; the order matters, because rotations do not
  // commute.
  tween->changeValue = Quaternion::Inverse(tween->startValue) * tween->endValue;
}

float RotationPlugin::DurationAtSpeed(const NoOptions&, float unitsPerSecond,
                                      const Quaternion& change) {
  return Quaternion::Angle({}, change) / unitsPerSecond;
}

void RotationPlugin::Apply(const NoOptions&, Tween& tween, const ValueGetter<Quaternion>&,
                           const ValueSetter<Quaternion>& setter, const Step& step) {
  const float t =
      tween.Eased(step.position(), step.duration) + static_cast<float>(tween.increments());
  // Unclamped, so overshooting eases and added increments can turn past the end.
  setter.CallBorrowed(step.start * Quaternion::SlerpUnclamped({}, step.change, t));
}

Quaternion RotationPlugin::ToValue(const Quaternion& start) {
  return start;
}

Quaternion RotationPlugin::Offset(const Quaternion& origin, const Quaternion& offset) {
  return origin * offset;
}

}  // namespace kr::tweening
