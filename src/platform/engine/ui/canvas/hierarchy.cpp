/*
 * Answers whether a component is in use, and finds an object's parent and its active children.
 */
#include "platform/engine/ui/canvas/hierarchy.h"

#include "platform/engine/scene/behaviour.h"

namespace kr {

bool IsWorking(const Component& component) {
  if (const Behaviour* behaviour = Cast<Behaviour>(&component)) {
    return behaviour->isActiveAndEnabled();
  }
  // Attachment is tested first, because an unattached component has no object to ask.
  return component.isAttached() && component.sceneObject().activeInHierarchy();
}

Ref<GameObject> ParentOf(const GameObject& object) {
  const Ref<Transform> parent = object.transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

// Looks at direct children, in their order, and leaves out those with a plain Transform.
std::vector<Ref<RectTransform>> ActiveChildrenOf(const Transform& parent) {
  std::vector<Ref<RectTransform>> children;
  for (const Ref<Transform>& child : parent.children()) {
    Ref<RectTransform> rect = Cast<RectTransform>(child);
    if (rect && rect->sceneObject().activeInHierarchy()) children.push_back(std::move(rect));
  }
  return children;
}

}  // namespace kr
