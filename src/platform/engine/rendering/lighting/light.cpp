#include "platform/engine/rendering/lighting/light.h"

#include "base/members.h"
#include "platform/engine/scene/enabled_list.h"

namespace kr {

void Light::Reflect(MemberTable& members) {
  members.Field<&Light::type>("type");
  members.Field<&Light::color>("color");
  members.Field<&Light::intensity>("intensity");
  members.Field<&Light::range>("range");
  members.Field<&Light::spotAngle>("spotAngle");
  members.Field<&Light::shadowStrength>("shadowStrength");
  members.Field<&Light::shadows>("shadows");
  members.Field<&Light::renderMode>("renderMode");
  members.Field<&Light::bounceIntensity>("bounceIntensity");
  members.Field<&Light::cullingMask>("cullingMask");
  members.Copied<&Light::bakingOutput>();
}

void Light::Reset() {
  type = LightType::Directional;
  color = Color::white();
  intensity = 1;
  range = 10;
  spotAngle = 30;
  shadowStrength = 1;
  shadows = LightShadows::None;
  renderMode = LightRenderMode::Auto;
  bounceIntensity = 1;
  cullingMask = -1;
  bakingOutput = {};
}

void Light::OnEnable() {
  EnabledList<Light>::Add(this);
}

void Light::OnDisable() {
  EnabledList<Light>::Remove(this);
}

}  // namespace kr
