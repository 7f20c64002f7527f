#include "framework/components/lifetime/auto_destroy.h"

#include "base/members.h"
#include "framework/core/resources/resource_facade.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/time.h"

namespace kr {

void AutoDestroy::Reflect(MemberTable& members) {
  members.Field<&AutoDestroy::lifeTime>("lifeTime");
}

void AutoDestroy::Awake() {
  ResourceFacade::AddAutoUnloadObject(gameObject());
}

void AutoDestroy::Start() {
  startTime_ = Time::realtime();
}

void AutoDestroy::Update() {
  if (Time::realtime() - startTime_ >= lifeTime) {
    ResourceFacade::RemoveAutoUnloadObject(gameObject());
    ResourceFacade::instance()->Unload(gameObject());
  }
}

}  // namespace kr
