#pragma once

#include <vector>

#include "base/list.h"

namespace kr {

/// A copy of an authored list without its null and destroyed entries; the list itself may be null.
template <class T>
std::vector<Ref<T>> PresentItems(const ListRef<Ref<T>>& list) {
  std::vector<Ref<T>> items;
  if (!list) return items;
  for (const Ref<T>& item : list) {
    if (item) items.push_back(item);
  }
  return items;
}

/// Gives an authored field that is null an empty list.
template <class T>
void EnsureList(ListRef<T>& list) {
  if (!list) list = New<List<T>>();
}

}  // namespace kr
