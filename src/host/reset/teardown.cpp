/*
 * Takes the old game apart in two halves, with the end of a frame between them. The first stops
 * whatever still runs and then destroys the scene objects; the second frees the resources and
 * caches those objects used. Each step has its own guard, so one failure does not keep the later
 * steps from running.
 */
#include "host/reset/teardown.h"

#include "framework/components/atlas/atlas_manager.h"
#include "framework/components/atlas/sprite_renderer_factory.h"
#include "framework/components/lifecycle/unique_mono_event_listener.h"
#include "framework/components/materials/normal_renderer_color_adjustor.h"
#include "framework/core/download/resource_download_manager.h"
#include "framework/core/pool/game_object_pool2.h"
#include "framework/core/resources/resource_facade.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "framework/core/update/resource_update_manager.h"
#include "host/host_game.h"
#include "host/script_facade.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/services/log.h"
#include "platform/engine/ui/text/font_face.h"
#include "platform/packages/tweening/tweens.h"

namespace kr {
namespace {

void DisableMainCamera() {
  if (const Ref<Camera> camera = Camera::main()) camera->setEnabled(false);
}

void DestroySceneObjects() {
  for (const Ref<GameObject>& root : SceneManager::persistentScene().GetRootObjects()) {
    // The switcher runs the reset routine and holds the cover, so destroying it here would break
    // off the reset. The old host is kept across scenes too, and goes in this loop.
    if (root->name() != HostGame::kHostGameSwitcher) EngineObject::Destroy(root);
  }
  for (const Ref<GameObject>& root : SceneManager::activeScene().GetRootObjects()) {
    EngineObject::Destroy(root);
  }
}

}  // namespace

void StopOldGame(const Ref<ScriptFacade>& scripts) {
  Guarded(DisableMainCamera);
  Guarded([] { tweening::Tweens::KillAll(); });
  Guarded(UniqueMonoEventListener::ClearAll);
  // The scripts are cleaned up while the scene objects still exist. The reference is null if they
  // never started or have already been cleaned up.
  if (scripts) Guarded([&] { scripts->Cleanup(); });
  Guarded([] { ResourceUpdateManager::instance()->Reset(); });
  Guarded([] { ResourceDownloadManager::instance()->Reset(); });
  Guarded([] { GameObjectPool2::instance()->DropQueuedSpawns(); });
  Guarded([] { GameObjectPool2::instance()->Clear(); });
  Guarded(GlobalScheduler::ClearAll);
  // Last in this half, after the tweens, scripts, pool and scheduler that may work with these
  // objects.
  Guarded(DestroySceneObjects);
}

void ReleaseOldResources() {
  Guarded([] { ResourceFacade::instance()->Dispose(); });
  Guarded(FontEngine::Destroy);
  Guarded(NormalRendererColorAdjustor::ResetAll);
  // Packed sprites are found by name, and an update may give a name another picture.
  Guarded(dapple2d::AtlasManager::Drop);
  Guarded(dapple2d::SpriteRendererFactory::Reset);
}

}  // namespace kr
