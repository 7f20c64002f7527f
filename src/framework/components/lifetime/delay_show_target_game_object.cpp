#include "framework/components/lifetime/delay_show_target_game_object.h"

#include "base/members.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

void DelayShowTargetGameObject::Reflect(MemberTable& members) {
  members.Field<&DelayShowTargetGameObject::go>("go");
  members.Field<&DelayShowTargetGameObject::delayTime>("delayTime");
  members.Method<&DelayShowTargetGameObject::Show>("Show");
}

void DelayShowTargetGameObject::OnEnable() {
  if (go) go->SetActive(false);
  CallLater("Show", delayTime);
}

void DelayShowTargetGameObject::Show() {
  if (go) go->SetActive(true);
}

}  // namespace kr
