/*
 * Registers whether post-processing is needed at a level, then switches each effect setting, even
 * when this setting is itself off there.
 */
#include "rendering/settings/post_process_setting.h"

#include "base/members.h"
#include "rendering/quality/render_state_register_center.h"
#include "rendering/util/present_items.h"

namespace kr {

void PostProcessSetting::Reflect(MemberTable& members) {
  members.Field<&PostProcessSetting::postProcessStates>("postProcessStates");
}

void PostProcessSetting::OnBeforeSerialize() {
  EnsureList(postProcessStates);
}

void PostProcessSetting::Switch(EnQualityLevel level) {
  RegisterPostProcessState((*this)[level]);
  for (const auto& effect : PresentItems(postProcessStates)) {
    // Must come before Switch, which reads it, and is renewed each time to match the current
    // volumes.
    effect->volumes = Volume::all();
    effect->Switch(level);
  }
}

void PostProcessSetting::RegisterPostProcessState(bool enable) {
  RenderStateRegisterCenter::Get().postProcess->Register(this, enable);
}

}  // namespace kr
