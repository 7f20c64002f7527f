#pragma once

#include "base/list.h"
#include "base/out.h"

namespace kr {

class Component;
class GameObject;

/// Where to look for components, starting from a scene object, which is always included.
enum class SearchScope { Self, Children, Parents };

/// Depth first, in the order of the components. Skips inactive relatives unless asked for them.
std::vector<Ref<Component>> FindComponents(const GameObject& start, const Type& type,
                                           SearchScope scope, bool includeInactive);
Ref<Component> FindComponent(const GameObject& start, const Type& type, SearchScope scope,
                             bool includeInactive);

/// The typed lookups that scene objects and components share. `T` may be an interface.
template <class Owner>
class ComponentLookup {
 public:
  template <class T>
  Ref<T> GetComponent() const {
    return First<T>(SearchScope::Self, true);
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return First<T>(SearchScope::Children, includeInactive);
  }
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const {
    return First<T>(SearchScope::Parents, includeInactive);
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return All<T>(SearchScope::Self, true);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return All<T>(SearchScope::Children, includeInactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
    return All<T>(SearchScope::Parents, includeInactive);
  }

 private:
  template <class T>
  Ref<T> First(SearchScope scope, bool includeInactive) const {
    static_assert(DeclaredClass<T>, "derive the component through Extends to look it up");
    return {Unchecked{}, FindComponent(start(), TypeOf<T>(), scope, includeInactive)};
  }

  template <class T>
  std::vector<Ref<T>> All(SearchScope scope, bool includeInactive) const {
    static_assert(DeclaredClass<T>, "derive the component through Extends to look it up");
    std::vector<Ref<T>> found;
    for (Handle& component : FindComponents(start(), TypeOf<T>(), scope, includeInactive)) {
      found.emplace_back(Unchecked{}, std::move(component));
    }
    return found;
  }

  const GameObject& start() const { return static_cast<const Owner*>(this)->sceneObject(); }
};

}  // namespace kr
