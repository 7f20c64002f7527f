#include "framework/components/lifetime/delay_show.h"

#include "base/members.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

void DelayShow::Reflect(MemberTable& members) {
  members.Field<&DelayShow::delayTime>("delayTime");
  members.Method<&DelayShow::Show>("Show");
}

void DelayShow::Start() {
  gameObject()->SetActive(false);
  CallLater("Show", delayTime);
}

void DelayShow::Show() {
  gameObject()->SetActive(true);
}

}  // namespace kr
