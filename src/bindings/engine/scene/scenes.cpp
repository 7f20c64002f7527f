#include "bindings/invokers/typed_invoker.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/layer_mask.h"
#include "platform/engine/scene/scene_manager.h"

namespace kr {
namespace {

void Describe(Wrap<Scene>& w) {
  w.HiddenFields<&Scene::handle>();
  w.Method<Overload<>(&Scene::GetRootObjects)>("GetRootObjects");
  w.Method<Overload<List<Ref<GameObject>>&>(&Scene::GetRootObjects)>("GetRootObjects");
  w.Method<&Scene::IsValid>("IsValid");
  w.Method("Equals", [](const Scene& self, const Ref<Object>& other) {
    return BoxValue(self)->Equals(other.get());
  });
  w.Method("GetHashCode", [](const Scene& self) { return self.handle; });
  w.Operator("op_Equality", [](Scene left, Scene right) { return left == right; });
  w.Operator("op_Inequality", [](Scene left, Scene right) { return left != right; });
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
      "LoadSceneAsync");
  w.Static<Overload<int, SceneLoadMode>(&SceneManager::LoadSceneAsync)>("LoadSceneAsync");
  w.Static("LoadSceneAsync", [](std::string_view name, SceneLoadOptions options) {
    return SceneManager::LoadSceneAsync(name, options.mode);
  });
  w.Static<Overload<Scene>(&SceneManager::UnloadSceneAsync)>("UnloadSceneAsync");
  w.Static("CreateScene", [](std::string_view name) { return SceneManager::CreateScene(name); });
  w.Static<&SceneManager::CreateScene>("CreateScene");
  w.Static<&SceneManager::GetSceneAt>("GetSceneAt");
  w.Static<&SceneManager::GetSceneByName>("GetSceneByName");
  w.Static<&SceneManager::SetActiveScene>("SetActiveScene");
  w.Static<&SceneManager::MoveToScene>("MoveToScene");
  w.Static("LoadSceneAsync", [](int buildIndex, SceneLoadOptions options) {
    return SceneManager::LoadSceneAsync(buildIndex, options.mode);
  });
  w.Static("LoadScene", [](std::string_view name) { SceneManager::LoadScene(name); });
  w.Static("LoadScene", [](int buildIndex) { SceneManager::LoadScene(buildIndex); });
  w.Static("LoadScene",
           [](std::string_view name, SceneLoadMode mode) { SceneManager::LoadScene(name, mode); });
  w.Static("LoadScene",
           [](int buildIndex, SceneLoadMode mode) { SceneManager::LoadScene(buildIndex, mode); });
  w.Static("LoadScene", [](std::string_view name, SceneLoadOptions options) {
    return SceneManager::LoadScene(name, options.mode);
  });
  w.Static("LoadScene", [](int buildIndex, SceneLoadOptions options) {
    return SceneManager::LoadScene(buildIndex, options.mode);
  });
  w.Static<Overload<int>(&SceneManager::UnloadSceneAsync)>("UnloadSceneAsync");
  w.Static<Overload<std::string_view>(&SceneManager::UnloadSceneAsync)>("UnloadSceneAsync");
  w.Static<&SceneManager::MergeScenes>("MergeScenes");
  w.Static("MoveToScene", [](const Array<Ref<GameObject>>& objects, Scene scene) {
    for (const Ref<GameObject>& object : objects) SceneManager::MoveToScene(object, scene);
  });
  w.Static<&SceneManager::GetSceneByPath>("GetSceneByPath");
  w.Static<&SceneManager::GetSceneByBuildIndex>("GetSceneByBuildIndex");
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

  AddDelegate<UICallback<Scene>>(rows);
  AddDelegate<UICallback<Scene, Scene>>(rows);
  AddDelegate<UICallback<Scene, SceneLoadMode>>(rows);
}

}  // namespace kr
