#pragma once

#include "base/ref.h"

namespace kr {

class GameObject;
class Transform;

/// The scene objects under which a pool parks what is idle. Each is made on first use, and again
/// after it has been destroyed.
class PoolRoots {
 public:
  /// "[Pool]", which survives scene loads.
  Ref<Transform> poolParent();
  /// "[UIPool]", under the container and on its layer.
  Ref<Transform> uiPoolParent();
  /// The inactive "EmptyParent".
  Ref<GameObject> emptyGOTemplate();

  void SetUIPoolContainer(const Ref<Transform>& container);

  /// Moves the object under "[UIPool]" if it is on that one's layer, else under "[Pool]".
  void Park(GameObject& object);

 private:
  Ref<Transform> poolParent_;
  Ref<Transform> uiPoolParent_;
  Ref<Transform> uiPoolContainer_;
  Ref<GameObject> emptyGOTemplate_;
};

}  // namespace kr
