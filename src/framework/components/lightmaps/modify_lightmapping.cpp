/*
 * Installs one of two authored lightmap lists on each call and then flips a flag: the first call
 * installs list 0, the second list 1, the third list 0 again.
 */
#include "framework/components/lightmaps/modify_lightmapping.h"

#include "base/members.h"
#include "framework/components/lightmaps/lightmap_auto_setter.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr {

void ModifyLightmapping::Reflect(MemberTable& members) {
  members.Field<&ModifyLightmapping::lightMappingList0>("lightMappingList0");
  members.Field<&ModifyLightmapping::lightMappingList1>("lightMappingList1");
  members.Method<&ModifyLightmapping::Modify>("Modify");
}

void ModifyLightmapping::Modify() {
  LightmapAutoSetter::Install(isZero_ ? lightMappingList0 : lightMappingList1);
  isZero_ = !isZero_;
}

}  // namespace kr
