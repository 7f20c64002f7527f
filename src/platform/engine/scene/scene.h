#pragma once

#include "base/array.h"

namespace kr {

class GameObject;

/// Names a loaded scene. It is a plain number and may outlast the scene; 0 names none.
struct Scene {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Scenes.Scene", Module::Engine);

  bool isLoaded() const;
  /// Null, and -1, for a scene that is not loaded.
  String name() const;
  int buildIndex() const;

  int rootCount() const;
  Array<Ref<GameObject>> GetRootObjects() const;

  bool operator==(const Scene&) const = default;

  int handle = 0;
};

}  // namespace kr
