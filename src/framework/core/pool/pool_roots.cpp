/*
 * Builds the parents of idle pooled objects on demand and sorts objects between them by comparing
 * layers.
 */
#include "framework/core/pool/pool_roots.h"

#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/layer_mask.h"

namespace kr {

Ref<Transform> PoolRoots::poolParent() {
  if (!poolParent_) {
    const Ref<GameObject> root = GameObject::Create("[Pool]");
    EngineObject::KeepAcrossScenes(root);
    poolParent_ = root->transform();
  }
  return poolParent_;
}

Ref<Transform> PoolRoots::uiPoolParent() {
  if (uiPoolParent_) return uiPoolParent_;
  const Ref<GameObject> root = GameObject::Create("[UIPool]");
  uiPoolParent_ = root->transform();
  // Without a container the root stays at the top of the scene and takes the layer named "UI"
  // instead.
  if (uiPoolContainer_) {
    root->setLayer(uiPoolContainer_->gameObject()->layer());
    uiPoolParent_->SetParent(uiPoolContainer_, false);
  } else {
    root->setLayer(LayerMask::NameToLayer("UI"));
  }
  return uiPoolParent_;
}

Ref<GameObject> PoolRoots::emptyGOTemplate() {
  if (!emptyGOTemplate_) {
    emptyGOTemplate_ = GameObject::Create("EmptyParent");
    emptyGOTemplate_->SetActive(false);
    // Hangs under the root that is kept across scenes, so the template outlives a scene load with
    // it.
    emptyGOTemplate_->transform()->SetParent(poolParent(), false);
  }
  return emptyGOTemplate_;
}

void PoolRoots::SetUIPoolContainer(const Ref<Transform>& container) {
  uiPoolContainer_ = container;
  if (uiPoolParent_) uiPoolParent_->SetParent(container, true);
}

void PoolRoots::Park(GameObject& object) {
  // Fetched before the test because its layer is what the object is compared with; parking any
  // object therefore creates "[UIPool]" if there is none.
  const Ref<Transform> uiRoot = uiPoolParent();
  const bool isUI = object.layer() == uiRoot->gameObject()->layer();
  object.transform()->SetParent(isUI ? uiRoot : poolParent(), false);
}

}  // namespace kr
