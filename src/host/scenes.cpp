#include "host/scenes.h"

#include "framework/components/android/android_permission_handler.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "host/host_game.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"

namespace kr {
namespace {

void BuildFirstScene() {
  // They wake in this order, and the host needs the scheduler.
  GameObject::Create("GlobalScheduler")->AddComponent<GlobalScheduler>();
  EngineObject::KeepAcrossScenes(GameObject::Create(AndroidPermissionHandler::kObjectName));
  GameObject::Create("HostGame")->AddComponent<HostGame>();
}

}  // namespace

void RegisterScenes() {
  SceneManager::Register("Launch", BuildFirstScene);
  SceneManager::Register(HostGame::kGameSceneName, [] {});
}

}  // namespace kr
