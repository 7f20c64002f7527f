#include "framework/components/lifetime/delay_show_target_game_objects.h"

#include "base/members.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

void DelayShowTargetGameObjects::Reflect(MemberTable& members) {
  members.Field<&DelayShowTargetGameObjects::gos>("gos");
  members.Field<&DelayShowTargetGameObjects::delayTime>("delayTime");
  members.Method<&DelayShowTargetGameObjects::Show>("Show");
}

void DelayShowTargetGameObjects::OnEnable() {
  SetTargetsActive(false);
  CallLater("Show", delayTime);
}

void DelayShowTargetGameObjects::SetTargetsActive(bool active) {
  if (!gos) return;
  for (const Ref<GameObject>& target : gos) {
    if (target) target->SetActive(active);
  }
}

}  // namespace kr
