/*
 * Walks a scene object's own components, its descendants or its ancestors, and shows those of the
 * wanted type to a callback. FindComponents and FindComponent share the walk and differ in the
 * callback's answer: false goes on collecting, true stops at the first match.
 */
#include "platform/engine/scene/component_lookup.h"

#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

/// Shows each match to `take` until that answers true.
struct Search {
  bool Visit(const GameObject& object) const {
    for (const Ref<Component>& component : object.components()) {
      if (component->GetType().IsA(type) && take(component)) return true;
    }
    return false;
  }

  // The object's own flag is enough on the way down, since an inactive child cuts off all below
  // it: with A over B over C and B inactive, C is not reached even if its own flag is on. The
  // start is visited in either state.
  bool VisitDown(const GameObject& object) const {
    if (Visit(object)) return true;
    for (const Ref<Transform>& child : object.transform()->children()) {
      const GameObject& below = child->sceneObject();
      if ((includeInactive || below.activeSelf()) && VisitDown(below)) return true;
    }
    return false;
  }

  void VisitUp(const GameObject& object) const {
    if (Visit(object)) return;
    for (Ref<Transform> above = object.transform()->parent(); above; above = above->parent()) {
      const GameObject& ancestor = above->sceneObject();
      // An inactive ancestor is passed over but does not end the climb, as one above it may be
      // active.
      if ((includeInactive || ancestor.activeInHierarchy()) && Visit(ancestor)) return;
    }
  }

  void Run(const GameObject& start, SearchScope scope) const {
    start.RequireAlive();
    if (scope == SearchScope::Self) Visit(start);
    if (scope == SearchScope::Children) VisitDown(start);
    if (scope == SearchScope::Parents) VisitUp(start);
  }

  const Type& type;
  bool includeInactive;
  FunctionRef<bool(const Ref<Component>&)> take;
};

}  // namespace

std::vector<Ref<Component>> FindComponents(const GameObject& start, const Type& type,
                                           SearchScope scope, bool includeInactive) {
  std::vector<Ref<Component>> found;
  const auto collect = [&](const Ref<Component>& component) {
    found.push_back(component);
    return false;
  };
  Search{type, includeInactive, collect}.Run(start, scope);
  return found;
}

Ref<Component> FindComponent(const GameObject& start, const Type& type, SearchScope scope,
                             bool includeInactive) {
  Ref<Component> found;
  const auto keep = [&](const Ref<Component>& component) {
    found = component;
    return true;
  };
  Search{type, includeInactive, keep}.Run(start, scope);
  return found;
}

}  // namespace kr
