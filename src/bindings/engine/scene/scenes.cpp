#include "bindings/invokers/typed_invoker.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/layer_mask.h"
#include "platform/engine/scene/scene_manager.h"

namespace kr {
namespace {

void Describe(Wrap<Scene>& w) {
  w.HiddenFields<&Scene::handle>();
  w.Method<Overload<>(&Scene::GetRootObjects)>("GetRootObjects");
  w.Method<Overload<List<Ref<GameObject>>&>(&Scene::GetRootObjects)>("GetRootObjects(roots)");
  w.Method<&Scene::IsValid>("IsValid");
  w.Method("Equals(other)", [](const Scene& self, const Ref<Object>& other) {
    return BoxValue(self)->Equals(other.get());
  });
  w.Method("GetHashCode", [](const Scene& self) { return self.handle; });
  w.Operator("op_Equality(left, right)", [](Scene left, Scene right) { return left == right; });
  w.Operator("op_Inequality(left, right)", [](Scene left, Scene right) { return left != right; });
  w.Property<&Scene::isLoaded>("isLoaded");
  w.Property<&Scene::name, &Scene::setName>("name");
  w.Property<&Scene::path>("path");
  w.Property<&Scene::buildIndex>("buildIndex");
  w.Property<&Scene::rootCount>("rootCount");
  w.Property("handle", [](const Scene& self) { return self.handle; });
  w.Property<&Scene::loadingState>("loadingState");
  w.Property<&Scene::isSubScene, &Scene::setIsSubScene>("isSubScene");
}

void Describe(Wrap<SceneLoadOptions>& w) {
  w.AutoProperty<&SceneLoadOptions::mode>("mode");
  w.AutoProperty<&SceneLoadOptions::physicsMode>("localPhysicsMode");
}

void Describe(Wrap<SceneCreationOptions>& w) {
  w.HiddenFields<&SceneCreationOptions::activate>();
  w.Property(
      "activate", [](const SceneCreationOptions& self) { return self.activate != 0; },
      [](SceneCreationOptions& self, bool activate) { self.activate = activate; });
}

void Describe(Wrap<SceneManager>& w) {
  w.Static<Overload<std::string_view, SceneLoadMode>(&SceneManager::LoadSceneAsync)>(
      "LoadSceneAsync(name, mode)");
  w.Static<Overload<int, SceneLoadMode>(&SceneManager::LoadSceneAsync)>(
      "LoadSceneAsync(buildIndex, mode)");
  w.Static("LoadSceneAsync(name, options)", [](std::string_view name, SceneLoadOptions options) {
    return SceneManager::LoadSceneAsync(name, options.mode);
  });
  w.Static<Overload<Scene>(&SceneManager::UnloadSceneAsync)>("UnloadSceneAsync(scene)");
  w.Static("CreateScene(name)",
           [](std::string_view name) { return SceneManager::CreateScene(name); });
  w.Static<&SceneManager::CreateScene>("CreateScene(name, options)");
  w.Static<&SceneManager::GetSceneAt>("GetSceneAt(index)");
  w.Static<&SceneManager::GetSceneByName>("GetSceneByName(name)");
  w.Static<&SceneManager::SetActiveScene>("SetActiveScene(scene)");
  w.Static<&SceneManager::MoveToScene>("MoveToScene(gameObject, scene)");
  w.Static("LoadSceneAsync(buildIndex, options)", [](int buildIndex, SceneLoadOptions options) {
    return SceneManager::LoadSceneAsync(buildIndex, options.mode);
  });
  w.Static("LoadScene(name)", [](std::string_view name) { SceneManager::LoadScene(name); });
  w.Static("LoadScene(buildIndex)", [](int buildIndex) { SceneManager::LoadScene(buildIndex); });
  w.Static("LoadScene(name, mode)",
           [](std::string_view name, SceneLoadMode mode) { SceneManager::LoadScene(name, mode); });
  w.Static("LoadScene(buildIndex, mode)",
           [](int buildIndex, SceneLoadMode mode) { SceneManager::LoadScene(buildIndex, mode); });
  w.Static("LoadScene(name, options)", [](std::string_view name, SceneLoadOptions options) {
    return SceneManager::LoadScene(name, options.mode);
  });
  w.Static("LoadScene(buildIndex, options)", [](int buildIndex, SceneLoadOptions options) {
    return SceneManager::LoadScene(buildIndex, options.mode);
  });
  w.Static<Overload<int>(&SceneManager::UnloadSceneAsync)>("UnloadSceneAsync(buildIndex)");
  w.Static<Overload<std::string_view>(&SceneManager::UnloadSceneAsync)>(
      "UnloadSceneAsync(nameOrPath)");
  w.Static<&SceneManager::MergeScenes>("MergeScenes(source, destination)");
  w.Static("MoveToScene(objects, scene)", [](const Array<Ref<GameObject>>& objects, Scene scene) {
    for (const Ref<GameObject>& object : objects) SceneManager::MoveToScene(object, scene);
  });
  w.Static<&SceneManager::GetSceneByPath>("GetSceneByPath(path)");
  w.Static<&SceneManager::GetSceneByBuildIndex>("GetSceneByBuildIndex(buildIndex)");
  w.Property<&SceneManager::sceneCount>("sceneCount");
  w.Property<&SceneManager::loadedSceneCount>("loadedSceneCount");
  w.Property<&SceneManager::sceneCountInBuildSettings>("sceneCountInBuildSettings");
  w.Property<&SceneManager::persistentScene>("persistentScene");
  w.Property<&SceneManager::activeScene>("activeScene");
  w.Event(
      "sceneLoaded", []() -> auto& { return SceneManager::events().sceneLoaded; });
  w.Event(
      "sceneUnloaded", []() -> auto& { return SceneManager::events().sceneUnloaded; });
  w.Event(
      "activeSceneChanged", []() -> auto& { return SceneManager::events().activeSceneChanged; });
}

}  // namespace

void AddSceneManagerRows(Rows& rows) {
  rows.Add<Scene>(Describe);
  rows.Add<SceneLoadOptions>(Describe);
  rows.Add<SceneCreationOptions>(Describe);
  rows.Add<SceneManager>(Describe);

  AddDelegate<UICallback<Scene>>(rows, "(scene)");
  AddDelegate<UICallback<Scene, Scene>>(rows, "(current, next)");
  AddDelegate<UICallback<Scene, SceneLoadMode>>(rows, "(scene, mode)");
}

}  // namespace kr
