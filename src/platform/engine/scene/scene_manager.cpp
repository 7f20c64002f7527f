/*
 * Keeps all scenes in one shared state and changes them mostly in two stages. Load and unload
 * requests only queue a change together with its operation; `RunPendingChanges` later applies the
 * queue in order, which destroys roots, runs build functions and raises the events. Creating,
 * merging and activating scenes take effect at once. A `Scene` is only a number that its members
 * look up afresh on each call, so a handle to a scene that is gone finds nothing instead of
 * dangling.
 */
#include "platform/engine/scene/scene_manager.h"

#include <algorithm>
#include <list>

#include "base/service.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

// Kept in a `std::list`, so the pointers that `Find` and `RootsOf` give out stay valid while other
// scenes are added or removed.
struct LoadedScene {
  Scene scene;
  std::string name;
  /// The name it was registered under, which a rename leaves alone; empty for a created scene.
  std::string path;
  int buildIndex = -1;
  std::vector<Ref<Transform>> roots;
  SceneLoadingState state = SceneLoadingState::Loaded;
  bool isSubScene = false;
};

struct Blueprint {
  std::string name;
  std::function<void()> build;
};

struct PendingChange {
  std::function<void()> apply;
  Ref<AsyncOperation> operation;
};

struct Scenes {
  // Uses the handle that `DeferLoad` gave out earlier, or else counts up a new one. Numbers are
  // not reused, so an old handle does not come to name a later scene. The path stays empty; `Load`
  // fills it in.
  Scene Add(std::string_view name, int buildIndex, Scene reserved = {}) {
    const Scene scene = reserved.IsValid() ? reserved : Scene{++lastHandle};
    return loaded.emplace_back(LoadedScene{scene, std::string(name), {}, buildIndex}).scene;
  }

  // Handle 1 belongs to the persistent scene, so the first counted scene gets 2.
  int lastHandle = 1;
  LoadedScene persistent = {{1}, "Persistent"};
  std::list<LoadedScene> loaded;
  // Members are initialized in the order of their declaration, and `Add` uses `lastHandle` and
  // `loaded`, so this one must come after both.
  Scene active = Add("Untitled", -1);
  std::vector<Blueprint> blueprints;
  std::vector<PendingChange> pending;
  SceneManager::Events events;
};

Scenes& State() {
  return Service<Scenes>();
}

// Null for handle 0, for a scene that has been unloaded, and for one whose load is still queued.
LoadedScene* Find(Scene scene) {
  if (scene == State().persistent.scene) return &State().persistent;
  for (LoadedScene& each : State().loaded) {
    if (each.scene == scene) return &each;
  }
  return nullptr;
}

// The build index is the position in `blueprints`. That list only grows at its end, so an index
// once given stays right.
int BuildIndexOf(std::string_view name) {
  const auto& blueprints = State().blueprints;
  const auto found = std::find_if(blueprints.begin(), blueprints.end(),
                                  [&](const Blueprint& each) { return each.name == name; });
  return found == blueprints.end() ? -1 : static_cast<int>(found - blueprints.begin());
}

void DestroyRoots(Scene scene) {
  for (const Ref<GameObject>& root : scene.GetRootObjects()) {
    // Destroying one root can run callbacks that destroy or move others. The walk is over a
    // snapshot, so each root is tested for still being in this scene.
    if (root && root->scene() == scene) EngineObject::DestroyImmediate(root);
  }
}

void Unload(Scene scene) {
  auto& loaded = State().loaded;
  // Checked again here because the scenes may have changed since the request. With two scenes
  // loaded, unloads of both can be queued; the second finds a single scene left and does nothing.
  if (!Find(scene) || loaded.size() == 1) return;
  if (State().active == scene) {
    // The last scene takes over, or the first if the last is the one that goes: of 2, 3 and 4 with
    // 4 active, 2 becomes active.
    SceneManager::SetActiveScene(loaded.back().scene == scene ? loaded.front().scene
                                                              : loaded.back().scene);
  }
  Find(scene)->state = SceneLoadingState::Unloading;
  DestroyRoots(scene);
  // What the destruction's callbacks moved in must not be left without a scene.
  for (const Ref<GameObject>& root : scene.GetRootObjects()) {
    SceneManager::MoveToScene(root, State().active);
  }
  loaded.remove_if([&](const LoadedScene& each) { return each.scene == scene; });
  // A callback may have made the dying scene active again. The active handle must name a loaded
  // scene, since new objects join it.
  if (State().active == scene) State().active = loaded.back().scene;
  // Raised after the removal, so handlers get a handle that no longer finds a scene but can still
  // be compared.
  RaiseGuarded(State().events.sceneUnloaded, scene);
}

// A replacing load destroys the old objects first, then adds the new scene, and only then unloads
// the old ones. With the new scene already in the list, `Unload` does not refuse the last old one,
// and the list is never empty.
void Load(int buildIndex, SceneLoadMode mode, Scene reserved) {
  // A copy, because `build` may register further scenes and so reallocate or change the list while
  // it runs.
  const Blueprint blueprint = State().blueprints[buildIndex];
  std::vector<Scene> replaced;
  if (mode != SceneLoadMode::Additive) {
    Time::BeginLevel();
    // The persistent scene is not in `loaded`, so its objects outlive the load. Handles are
    // collected first because the list changes below.
    for (const LoadedScene& each : State().loaded) replaced.push_back(each.scene);
  }
  std::for_each(replaced.begin(), replaced.end(), DestroyRoots);
  const Scene scene = State().Add(blueprint.name, buildIndex, reserved);
  Find(scene)->path = blueprint.name;
  std::for_each(replaced.begin(), replaced.end(), Unload);
  {
    const AuthoringScope authoring;
    // Objects join the active scene, so the new one takes that place while it is built, without
    // raising `activeSceneChanged`. Restoring the old value also undoes any switch that `build`
    // makes. After a single load both are normally the same scene.
    const Scene wasActive = std::exchange(State().active, scene);
    Find(scene)->state = SceneLoadingState::Loading;
    Guarded(blueprint.build);
    // Looked up again because `build` may have merged the scene into another, which unloads it at
    // once.
    if (LoadedScene* built = Find(scene)) built->state = SceneLoadingState::Loaded;
    State().active = wasActive;
  }
  RaiseGuarded(State().events.sceneLoaded, scene, mode);
}

// The queue and the caller share the operation, through which the caller can hold the change back
// or follow it.
Ref<AsyncOperation> Defer(std::function<void()> change) {
  return State()
      .pending.emplace_back(PendingChange{std::move(change), New<AsyncOperation>()})
      .operation;
}

/// The handle is given out now, so that a load can name its scene before the scene exists.
std::pair<Ref<AsyncOperation>, Scene> DeferLoad(int buildIndex, SceneLoadMode mode) {
  // A refused load gives a null operation and handle 0, which callers pass on as they are.
  if (buildIndex < 0 || buildIndex >= std::ssize(State().blueprints)) {
    Log::Error("There is no scene with the build index {} to load.", buildIndex);
    return {};
  }
  if (mode < SceneLoadMode::Single || mode > SceneLoadMode::Additive) {
    throw ArgumentOutOfRangeException("There is no such way to load a scene.");
  }
  // Until the load runs, this handle is valid but not loaded: `IsValid` is true, `isLoaded` is
  // false and `name` is null.
  const Scene reserved{++State().lastHandle};
  return {Defer([=] { Load(buildIndex, mode, reserved); }), reserved};
}

int IndexOfName(std::string_view name) {
  const int index = BuildIndexOf(name);
  if (index < 0) Log::Error("There is no scene named '{}' to load.", name);
  return index;
}

}  // namespace

bool Scene::isLoaded() const {
  return Find(*this);
}

String Scene::name() const {
  return isLoaded() ? String(Find(*this)->name) : nullptr;
}

String Scene::path() const {
  return isLoaded() ? String(Find(*this)->path) : nullptr;
}

int Scene::buildIndex() const {
  return isLoaded() ? Find(*this)->buildIndex : -1;
}

void Scene::setName(std::string_view name) const {
  if (LoadedScene* found = Find(*this)) found->name = std::string(name);
}

SceneLoadingState Scene::loadingState() const {
  const LoadedScene* found = Find(*this);
  return found ? found->state : SceneLoadingState::NotLoaded;
}

bool Scene::isSubScene() const {
  const LoadedScene* found = Find(*this);
  return found && found->isSubScene;
}

void Scene::setIsSubScene(bool isSubScene) const {
  if (LoadedScene* found = Find(*this)) found->isSubScene = isSubScene;
}

int Scene::rootCount() const {
  return isLoaded() ? static_cast<int>(Find(*this)->roots.size()) : 0;
}

// The array is a snapshot, so callers may destroy or move roots while they walk it.
Array<Ref<GameObject>> Scene::GetRootObjects() const {
  const auto objects = Array<Ref<GameObject>>::OfLength(rootCount());
  for (int i = 0; i < objects.length(); ++i) objects.Set(i, Find(*this)->roots[i]->gameObject());
  return objects;
}

void Scene::GetRootObjects(List<Ref<GameObject>>& roots) const {
  roots.Clear();
  for (const Ref<GameObject>& root : GetRootObjects()) roots.Add(root);
}

int SceneManager::Register(std::string_view name, std::function<void()> build) {
  if (BuildIndexOf(name) < 0) State().blueprints.push_back({std::string(name)});
  const int index = BuildIndexOf(name);
  // A queued load keeps only the index, so it runs the function registered last before it is
  // applied.
  State().blueprints[index].build = std::move(build);
  return index;
}

Ref<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, SceneLoadMode mode) {
  const int index = IndexOfName(name);
  return index < 0 ? nullptr : LoadSceneAsync(index, mode);
}

Ref<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, SceneLoadMode mode) {
  return DeferLoad(buildIndex, mode).first;
}

Scene SceneManager::LoadScene(std::string_view name, SceneLoadMode mode) {
  const int index = IndexOfName(name);
  return index < 0 ? Scene() : LoadScene(index, mode);
}

Scene SceneManager::LoadScene(int buildIndex, SceneLoadMode mode) {
  return DeferLoad(buildIndex, mode).second;
}

Ref<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
  for (const LoadedScene& each : State().loaded) {
    // Created scenes all carry -1, so a negative index must not match them.
    if (each.buildIndex == buildIndex && buildIndex >= 0) return UnloadSceneAsync(each.scene);
  }
  return nullptr;
}

Ref<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view nameOrPath) {
  const Scene byName = GetSceneByName(nameOrPath);
  // A name wins over a path, which still finds a scene after a rename. If neither matches, handle
  // 0 goes on and gives null.
  return UnloadSceneAsync(byName.IsValid() ? byName : GetSceneByPath(nameOrPath));
}

void SceneManager::MergeScenes(Scene source, Scene destination) {
  if (!source.isLoaded() || !destination.isLoaded() || source == destination ||
      source == persistentScene() || destination == persistentScene()) {
    throw ArgumentException("Two different loaded scenes are needed to merge.");
  }
  for (const Ref<GameObject>& root : source.GetRootObjects()) MoveToScene(root, destination);
  // Done before `Unload`, which would otherwise pick the successor by list position instead of
  // taking `destination`.
  if (State().active == source) SetActiveScene(destination);
  Unload(source);
}

int SceneManager::loadedSceneCount() {
  return static_cast<int>(
      std::ranges::count(State().loaded, SceneLoadingState::Loaded, &LoadedScene::state));
}

int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(State().blueprints.size());
}

int SceneManager::GetBuildIndexByName(std::string_view name) {
  return BuildIndexOf(name);
}

Scene SceneManager::GetSceneByPath(std::string_view path) {
  for (const LoadedScene& each : State().loaded) {
    if (!each.path.empty() && each.path == path) return each.scene;
  }
  return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
  for (const LoadedScene& each : State().loaded) {
    if (buildIndex >= 0 && each.buildIndex == buildIndex) return each.scene;
  }
  return {};
}

Ref<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  // Only a first check at the time of the request; `Unload` repeats the tests for a loaded and a
  // last scene.
  if (!scene.isLoaded() || scene == persistentScene() || sceneCount() == 1) return nullptr;
  return Defer([=] { Unload(scene); });
}

Scene SceneManager::CreateScene(std::string_view name, SceneCreationOptions options) {
  const Scene scene = State().Add(name, -1);
  if (options.activate) SetActiveScene(scene);
  return scene;
}

int SceneManager::sceneCount() {
  return static_cast<int>(State().loaded.size());
}

Scene SceneManager::GetSceneAt(int index) {
  // Stepping a list iterator past its end is undefined, so the index is checked first.
  CheckIndex(index, State().loaded.size());
  return std::next(State().loaded.begin(), index)->scene;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  for (const LoadedScene& each : State().loaded) {
    // Names need not be unique; the scene added first wins.
    if (each.name == name) return each.scene;
  }
  return {};
}

Scene SceneManager::persistentScene() {
  return State().persistent.scene;
}

Scene SceneManager::activeScene() {
  return State().active;
}

bool SceneManager::SetActiveScene(Scene scene) {
  if (!scene.isLoaded() || scene == persistentScene()) return false;
  const Scene previous = std::exchange(State().active, scene);
  // Raised after the change, so handlers already read the new scene from `activeScene`. Choosing
  // the scene that is active already succeeds without an event.
  if (previous != scene) RaiseGuarded(events().activeSceneChanged, previous, scene);
  return true;
}

void SceneManager::MoveToScene(const Ref<GameObject>& object, Scene scene) {
  const Ref<Transform> transform = object->transform();
  if (transform->parent() || !scene.isLoaded()) {
    throw ArgumentException("Only a root object can move, and only to a loaded scene.");
  }
  if (object->isBeingDestroyed()) return;
  transform->Unlink();
  object->JoinScene(scene);
  RootsOf(scene)->push_back(transform);
  object->RefreshActivation();
}

SceneManager::Events& SceneManager::events() {
  return State().events;
}

std::vector<Ref<Transform>>* SceneManager::RootsOf(Scene scene) {
  LoadedScene* loaded = Find(scene);
  return loaded ? &loaded->roots : nullptr;
}

void SceneManager::RunPendingChanges() {
  // Changes requested while these run land in the fresh list and wait for the next call.
  std::vector<PendingChange> due = std::exchange(State().pending, {});
  // Changes keep their order: one held back holds back those behind it.
  const auto held = std::ranges::find_if(
      due, [](const PendingChange& change) { return !change.operation->allowSceneActivation; });
  if (held != due.end()) held->operation->Hold();
  // Goes in front of anything newer to keep the order. If the second of A, B and C is held, A runs
  // now, and B and C wait.
  State().pending.insert(State().pending.begin(), std::make_move_iterator(held),
                         std::make_move_iterator(due.end()));
  due.erase(held, due.end());
  for (const PendingChange& change : due) {
    Guarded(change.apply);
    // Completed after its change was applied, so whoever follows the operation finds the scenes
    // already changed.
    change.operation->Complete();
  }
}

}  // namespace kr
