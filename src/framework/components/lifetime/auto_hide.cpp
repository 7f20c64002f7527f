#include "framework/components/lifetime/auto_hide.h"

#include "base/members.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/time.h"

namespace kr {

void AutoHide::Reflect(MemberTable& members) {
  members.Field<&AutoHide::delay>("delay");
}

void AutoHide::Show() {
  gameObject()->SetActive(true);
  shownAt_ = Time::realtime();
}

void AutoHide::OnEnable() {
  shownAt_ = Time::realtime();
}

void AutoHide::Update() {
  if (shownAt_ && Time::realtime() - *shownAt_ >= delay) {
    shownAt_.reset();
    gameObject()->SetActive(false);
  }
}

}  // namespace kr
