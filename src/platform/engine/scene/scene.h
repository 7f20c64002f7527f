#pragma once

#include "base/array.h"
#include "base/list.h"

namespace kr {

class GameObject;

/// Where a scene is in its life: it is loading while its objects are being built, and unloading
/// while they are being destroyed.
enum class SceneLoadingState { NotLoaded, Loading, Loaded, Unloading };

constexpr TypeDecl DeclareType(SceneLoadingState) {
  return DeclareEnum("Engine.Scenes.SceneLoadingState", Module::Engine);
}

/// Names a loaded scene. It is a plain number and may outlast the scene; 0 names none.
struct Scene {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Scenes.Scene", Module::Engine);

  bool isLoaded() const;
  /// Null, and -1, for a scene that is not loaded.
  String name() const;
  int buildIndex() const;
  /// Where the scene came from: the name it was registered under, empty for a created one.
  String path() const;
  /// Renames a loaded scene; lookups by name find it under the new name.
  void setName(std::string_view name) const;
  SceneLoadingState loadingState() const;
  /// A mark that the scripts set on a scene that another one holds; the engine only keeps it.
  bool isSubScene() const;
  void setIsSubScene(bool isSubScene) const;
  /// Whether the number was ever given to a scene, loaded or not.
  bool IsValid() const { return handle != 0; }

  int rootCount() const;
  Array<Ref<GameObject>> GetRootObjects() const;
  /// Fills `roots` in place of returning a new array; it is emptied first.
  void GetRootObjects(List<Ref<GameObject>>& roots) const;

  bool operator==(const Scene&) const = default;

  int handle = 0;
};

}  // namespace kr
