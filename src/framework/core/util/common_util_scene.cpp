/*
 * Helpers that walk or change the tree of transforms. Game objects and transforms lead to each
 * other, so the methods step to the transform to move through the tree and back to the object for
 * what belongs to it. Upward walks end at a null parent, and downward ones recurse through the
 * children.
 */
#include "framework/core/util/common_util.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

void CommonUtil::ResetTransform(const Ref<Transform>& transform) {
  transform->setLocalPosition(Vector3::zero());
  transform->setLocalRotation(Quaternion::identity());
  transform->setLocalScale(Vector3::one());
}

void CommonUtil::SetParentToCurrentPosition(const Ref<Transform>& t, const Ref<Transform>& parent) {
  parent->SetParent(t->parent());
  // The local values are copied while both transforms have the same parent, so they mean the same
  // place for both. Moving `t` first would break that.
  parent->setLocalPosition(t->localPosition());
  parent->setLocalRotation(t->localRotation());
  parent->setLocalScale(t->localScale());
  t->SetParent(parent);
}

Ref<Component> CommonUtil::FindInParent(Ref<const Type> type, const Ref<GameObject>& object) {
  if (!type) return nullptr;  // A type that the host lacks, which the crossing has reported.
  for (Ref<Transform> node = object->transform(); node; node = node->parent()) {
    if (Ref<Component> found = FindComponent(node->sceneObject(), *type, SearchScope::Self, true))
      return found;
  }
  return nullptr;
}

Ref<GameObject> CommonUtil::GetChildByName(const Ref<GameObject>& container, const String& name,
                                           bool recursive) {
  const Ref<Transform> child = GetChildByName(container->transform(), name, recursive);
  return child ? child->gameObject() : nullptr;
}

Ref<Transform> CommonUtil::GetChildByName(const Ref<Transform>& container, const String& name,
                                          bool recursive) {
  // A child's whole subtree is searched before its next sibling. With children A and X, where A
  // also holds an X, the recursive search returns the X below A and the plain one the direct
  // child.
  for (const Ref<Transform>& child : container->children()) {
    if (child->name() == name) return child;
    if (!recursive) continue;
    if (Ref<Transform> found = GetChildByName(child, name, true)) return found;
  }
  return nullptr;
}

String CommonUtil::GetGameObjectFullPath(const Ref<GameObject>& object) {
  const Ref<Transform> parent = object->transform()->parent();
  // The root adds no leading slash: an Icon below Panel below Root gives "Root/Panel/Icon".
  if (!parent) return object->name();
  return GetGameObjectFullPath(parent->gameObject()) + "/" + object->name();
}

void CommonUtil::ClearChildren(const Ref<Transform>& container) {
  if (!container) return;
  // The walk needs a copy of its own, because each SetParent below takes a child out of the
  // container.
  const std::vector<Ref<Transform>> children = container->children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!*child) continue;  // A callback of an earlier step destroyed it.
    const Ref<GameObject> object = (*child)->gameObject();
    (*child)->SetParent(nullptr);
    EngineObject::Destroy(object);
  }
}

void CommonUtil::SetGameObjectLayer(const Ref<GameObject>& object, int layer) {
  object->setLayer(layer);
  for (const Ref<Transform>& child : object->transform()->children()) {
    SetGameObjectLayer(child->gameObject(), layer);
  }
}

}  // namespace kr
