/*
 * Drives all baked animation players from one component and keeps a list of the meshes they build.
 * The hub's object is created when first asked for, and its `Update` passes the smoothed frame
 * time to the players that subscribed.
 */
#include "framework/components/baked/baked_animation_update_facade.h"

#include "base/service.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

struct BakedAnimationState {
  Ref<BakedAnimationUpdateFacade> hub;
  ListRef<Ref<Mesh>> meshes = New<List<Ref<Mesh>>>();
};

}  // namespace

Ref<BakedAnimationUpdateFacade> BakedAnimationUpdateFacade::Shared() {
  // Held by reference, so that the new hub lands in the service state.
  Ref<BakedAnimationUpdateFacade>& hub = Service<BakedAnimationState>().hub;
  if (!hub) {
    hub = GameObject::Create("BakedAnimationUpdateManager")
              ->AddComponent<BakedAnimationUpdateFacade>();
  }
  return hub;
}

ListRef<Ref<Mesh>>& BakedAnimationUpdateFacade::allMeshes() {
  return Service<BakedAnimationState>().meshes;
}

void BakedAnimationUpdateFacade::TrackMesh(const Ref<Mesh>& mesh) {
  // `allMeshes` hands out the reference itself, so a caller may have set the list to null.
  if (!allMeshes()) allMeshes() = New<List<Ref<Mesh>>>();
  allMeshes()->Add(mesh);
}

void BakedAnimationUpdateFacade::ClearAllMesh() {
  if (!allMeshes()) return;
  // Destroys the meshes even if a filter still shows them; emptying the list keeps them from being
  // destroyed twice.
  for (const Ref<Mesh>& mesh : *allMeshes()) Destroy(mesh);
  allMeshes()->Clear();
}

void BakedAnimationUpdateFacade::Update() {
  updateEvent.Raise(Time::smoothDeltaTime());
}

void BakedAnimationUpdateFacade::DropReferences() {
  updateEvent = nullptr;
  Super::DropReferences();
}

}  // namespace kr
