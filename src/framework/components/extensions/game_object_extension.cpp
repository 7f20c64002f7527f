#include "framework/components/extensions/game_object_extension.h"

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"

namespace kr {

void GameObjectExtension::SetLocalPosition(const Ref<GameObject>& object, Vector3 position) {
  if (object) object->transform()->setLocalPosition(position);
}

void GameObjectExtension::SetLocalRotation(const Ref<GameObject>& object, Quaternion rotation) {
  if (object) object->transform()->setLocalRotation(rotation);
}

void GameObjectExtension::SetLocalScale(const Ref<GameObject>& object, Vector3 scale) {
  if (object) object->transform()->setLocalScale(scale);
}

void GameObjectExtension::SetParent(const Ref<GameObject>& object, const Ref<GameObject>& parent) {
  if (object) SetParent(object, parent->transform());
}

void GameObjectExtension::SetParent(const Ref<GameObject>& object, const Ref<Transform>& parent) {
  if (object) object->transform()->SetParent(parent);
}

void GameObjectExtension::SetLayer(const Ref<GameObject>& object, int layer) {
  if (!object) return;
  object->setLayer(layer);
  for (const Ref<Transform>& child : object->transform()->children())
    SetLayer(child->gameObject(), layer);
}

Ref<Component> GameObjectExtension::GetComponentOrAdd(const Ref<GameObject>& object,
                                                      Ref<const Type> type) {
  // A type that the host lacks has been reported as it crossed.
  if (!object || !type) return nullptr;
  const Ref<Component> existing = FindComponent(*object, *type, SearchScope::Self, true);
  return existing ? existing : object->AddComponent(*type);
}

}  // namespace kr
