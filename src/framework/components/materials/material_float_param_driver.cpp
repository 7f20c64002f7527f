/*
 * Advances a clock in each late update and writes the interpolated value to the material until the
 * clock passes the duration. Enabling the component again restarts the clock from zero.
 */
#include "framework/components/materials/material_float_param_driver.h"

#include "base/members.h"
#include "framework/components/materials/effect_time.h"
#include "platform/engine/math/math.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/materials/property_id.h"

namespace kr {

void MaterialFloatParamDriver::Reflect(MemberTable& members) {
  members.Field<&MaterialFloatParamDriver::paramName>("paramName");
  members.Field<&MaterialFloatParamDriver::startVal>("startVal");
  members.Field<&MaterialFloatParamDriver::endVal>("endVal");
  members.Field<&MaterialFloatParamDriver::duration>("duration");
}

void MaterialFloatParamDriver::Start() {
  if (const Ref<Renderer> renderer = GetComponent<Renderer>())
    material_ = renderer->sharedMaterial();
  // Keeps the divisor in `LateUpdate` from being zero.
  if (duration == 0) duration = 1;
}

void MaterialFloatParamDriver::LateUpdate() {
  const PropertyId param = paramName;
  if (!material_ || !material_->HasProperty(param)) return;

  currentTime_ += EffectDeltaTime();
  const float progress = currentTime_ / duration;
  // The write below still runs in this last update; disabling only stops the later ones.
  if (progress > 1) setEnabled(false);
  material_->SetFloat(param, Math::Lerp(startVal, endVal, progress));
}

}  // namespace kr
