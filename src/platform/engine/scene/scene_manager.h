#pragma once

#include <functional>

#include "platform/engine/scene/async_operation.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/services/ui_callback.h"

namespace kr {

class Transform;

enum class SceneLoadMode { Single, Additive };

constexpr TypeDecl DeclareType(SceneLoadMode) {
  return DeclareEnum("Engine.Scenes.SceneLoadMode", Module::Engine);
}

/// Whether a loaded scene gets simulation worlds of its own. The engine simulates no physics, so
/// the choice is kept for the scripts and changes nothing.
enum class LocalPhysicsMode { None = 0, Physics2D = 1, Physics3D = 2 };

constexpr TypeDecl DeclareType(LocalPhysicsMode) {
  return DeclareEnum("Engine.Scenes.LocalPhysicsMode", Module::Engine);
}

struct SceneLoadOptions {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Scenes.SceneLoadOptions", Module::Engine);

  SceneLoadMode mode = SceneLoadMode::Single;
  LocalPhysicsMode physicsMode = LocalPhysicsMode::None;
};

struct SceneCreationOptions {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Scenes.SceneCreationOptions", Module::Engine);

  /// Not 0 to make the new scene the active one.
  int activate = 0;
};

/// The loaded scenes. There is always an active one, which new objects join, and beside the
/// counted scenes a persistent one that no load replaces.
class SceneManager {
 public:
  static constexpr TypeDecl kType =
      DeclareStaticClass("Engine.Scenes.SceneManager", Module::Engine);

  struct Events {
    UICallback<Scene, SceneLoadMode> sceneLoaded;
    UICallback<Scene> sceneUnloaded;
    UICallback<Scene, Scene> activeSceneChanged;
  };

  /// Makes a scene loadable and returns its build index; a known name keeps its index. `build`
  /// creates the scene's objects, which wake together when it has returned.
  static int Register(std::string_view name, std::function<void()> build);

  /// The load happens at the start of the next frame. An unknown scene logs an error and gives
  /// null.
  static Ref<AsyncOperation> LoadSceneAsync(std::string_view name,
                                            SceneLoadMode mode = SceneLoadMode::Single);
  static Ref<AsyncOperation> LoadSceneAsync(int buildIndex,
                                            SceneLoadMode mode = SceneLoadMode::Single);
  /// The same, without an operation to follow; the scene is named before it is built.
  static Scene LoadScene(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);
  static Scene LoadScene(int buildIndex, SceneLoadMode mode = SceneLoadMode::Single);
  /// Gives null for a scene that is not loaded and for the last one.
  static Ref<AsyncOperation> UnloadSceneAsync(Scene scene);
  /// The first loaded scene from that blueprint, or with that name.
  static Ref<AsyncOperation> UnloadSceneAsync(int buildIndex);
  static Ref<AsyncOperation> UnloadSceneAsync(std::string_view nameOrPath);
  /// Moves every root of `source` into `destination` at once, then unloads `source`.
  static void MergeScenes(Scene source, Scene destination);
  static Scene CreateScene(std::string_view name, SceneCreationOptions options = {});

  static int sceneCount();
  /// The scenes that are fully loaded, unlike those being built or taken down.
  static int loadedSceneCount();
  /// The scenes that can be loaded by build index.
  static int sceneCountInBuildSettings();
  /// -1 if no registered scene has that name.
  static int GetBuildIndexByName(std::string_view name);
  static Scene GetSceneAt(int index);
  static Scene GetSceneByName(std::string_view name);
  static Scene GetSceneByPath(std::string_view path);
  static Scene GetSceneByBuildIndex(int buildIndex);
  static Scene persistentScene();
  static Scene activeScene();
  static bool SetActiveScene(Scene scene);

  /// The object must be a root.
  static void MoveToScene(const Ref<GameObject>& object, Scene scene);

  static Events& events();

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;

  static std::vector<Ref<Transform>>* RootsOf(Scene scene);
  static void RunPendingChanges();
};

}  // namespace kr
