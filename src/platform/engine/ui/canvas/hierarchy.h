#pragma once

#include "platform/engine/ui/canvas/rect_transform.h"

// The lookups that the UI makes all the time.

namespace kr {

/// Whether it is on an active object and, if it can be switched off, enabled.
bool IsWorking(const Component& component);

Ref<GameObject> ParentOf(const GameObject& object);
std::vector<Ref<RectTransform>> ActiveChildrenOf(const Transform& parent);

/// Calls `visit` with each working component of a class or interface. It may add and remove some.
template <class T, class Visit>
void ForEachWorking(const GameObject& object, const Visit& visit) {
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component* component = object.components()[i].get();
    if (component->GetType().IsA(TypeOf<T>()) && IsWorking(*component)) {
      visit(*Ref<T>(Unchecked{}, Handle(component)));
    }
  }
}

template <class T>
Ref<T> FindWorking(const GameObject& object) {
  for (const Ref<Component>& component : object.components()) {
    if (component->GetType().IsA(TypeOf<T>()) && IsWorking(*component)) {
      return {Unchecked{}, component};
    }
  }
  return nullptr;
}

/// The nearest working one on the object or above it.
template <class T>
Ref<T> FindWorkingAbove(Ref<GameObject> object) {
  for (; object; object = ParentOf(*object)) {
    if (Ref<T> found = FindWorking<T>(*object)) return found;
  }
  return nullptr;
}

}  // namespace kr
