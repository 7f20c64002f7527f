#pragma once

#include <vector>

#include "base/ref.h"
#include "base/service.h"

namespace kr {

/// The enabled components of one kind, in the order in which they were enabled.
template <class T>
class EnabledSet {
 public:
  static void Add(T* component) { Service<EnabledSet>().members_.emplace_back(component); }

  static void Remove(T* component) {
    if (EnabledSet* set = ExistingService<EnabledSet>())
      std::erase(set->members_, Ref<T>(component));
  }

  /// A copy, so that callbacks may enable and disable components while it is walked.
  static std::vector<Ref<T>> Snapshot() { return Service<EnabledSet>().members_; }

 private:
  std::vector<Ref<T>> members_;
};

}  // namespace kr
