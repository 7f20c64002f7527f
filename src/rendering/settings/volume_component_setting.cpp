/*
 * Sets the active flag of one type of effect in each volume's shared profile, passing over volumes
 * without a profile or that effect.
 */
#include "rendering/settings/volume_component_setting.h"

#include "rendering/util/present_items.h"

namespace kr {

void VolumeComponentSettingBase::Switch(EnQualityLevel level) {
  for (const Ref<Volume>& volume : PresentItems(volumes.Lock())) {
    if (!volume->sharedProfile) continue;
    if (const auto effect = volume->sharedProfile->Find(effectType())) {
      effect->active = (*this)[level];
    }
  }
}

}  // namespace kr
