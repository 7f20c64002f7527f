#pragma once

#include "base/delegate.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

/// Helpers over the components of a hierarchy.
struct GameObjectExtensions {
  template <class T>
  static Ref<T> GetOrAddComponent(GameObject& object) {
    return object.GetOrAddComponent<T>();
  }

  /// `action` may be null.
  template <class T>
  static void TraverseAllComponents(GameObject& root, bool includeInactive,
                                    const Action<Ref<T>>& action) {
    for (const Ref<T>& component : root.GetComponentsInChildren<T>(includeInactive)) {
      if (component) action.Raise(component);
    }
  }

  /// Destroys each at once, after showing it to `preprocess`.
  template <class T>
  static void RemoveAllComponents(GameObject& root, bool includeInactive,
                                  const Action<Ref<T>>& preprocess = nullptr) {
    TraverseAllComponents<T>(root, includeInactive, [&](const Ref<T>& component) {
      preprocess.Raise(component);
      EngineObject::DestroyImmediate(component);
    });
  }
};

}  // namespace kr
