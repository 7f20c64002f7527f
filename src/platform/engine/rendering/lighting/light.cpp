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
  members.Copied<&Light::bakingOutput>();
}

void Light::OnEnable() {
  EnabledList<Light>::Add(this);
}

void Light::OnDisable() {
  EnabledList<Light>::Remove(this);
}

}  // namespace kr
