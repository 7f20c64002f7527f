#include "rendering/settings/game_objects_setting.h"

#include "base/members.h"
#include "rendering/util/present_items.h"

namespace kr {

void GameObjectsSetting::Reflect(MemberTable& members) {
  members.Field<&GameObjectsSetting::objects>("objects");
}

void GameObjectsSetting::Switch(EnQualityLevel level) {
  const bool on = (*this)[level];
  for (const Ref<GameObject>& object : PresentItems(objects)) {
    // The callbacks of one object may destroy the next.
    if (object && object->activeSelf() != on) object->SetActive(on);
  }
}

}  // namespace kr
