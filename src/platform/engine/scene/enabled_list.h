#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "base/ref.h"
#include "base/service.h"

namespace kr {

/// The components of one kind that are enabled, in the order in which they were enabled.
/// Adding and removing take constant time, so a scene of any size unloads in one go.
template <class T>
class EnabledList {
 public:
  static void Add(T* component) {
    EnabledList& list = Service<EnabledList>();
    if (list.slots_.size() > 2 * list.places_.size()) list.CloseGaps();
    if (list.places_.emplace(component, list.slots_.size()).second)
      list.slots_.push_back(component);
  }

  static void Remove(T* component) {
    EnabledList* list = ExistingService<EnabledList>();
    if (!list) return;
    if (const auto place = list->places_.extract(component)) list->slots_[place.mapped()] = nullptr;
  }

  /// A copy, which callbacks cannot change.
  static std::vector<Ref<T>> All() {
    return Matching([](const T&) { return true; });
  }

  /// Whether one passes the test, without making a copy.
  template <class Test>
  static bool Any(const Test& test) {
    const EnabledList* list = ExistingService<EnabledList>();
    return list && std::ranges::any_of(list->slots_, [&](const Ref<T>& component) {
             return component && test(*component);
           });
  }

  /// The test must not enable or disable anything.
  template <class Test>
  static std::vector<Ref<T>> Matching(const Test& test) {
    const EnabledList& list = Service<EnabledList>();
    std::vector<Ref<T>> all;
    all.reserve(list.places_.size());
    for (const Ref<T>& component : list.slots_) {
      if (component && test(*component)) all.push_back(component);
    }
    return all;
  }

 private:
  void CloseGaps() {
    std::erase_if(slots_, [](const Ref<T>& slot) { return !slot.object(); });
    for (size_t i = 0; i < slots_.size(); ++i) places_[slots_[i].get()] = i;
  }

  std::vector<Ref<T>> slots_;
  std::unordered_map<T*, size_t> places_;
};

}  // namespace kr
