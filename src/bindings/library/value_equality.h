#pragma once

#include "bindings/wrap/rows.h"

namespace kr {

/// Whether the object is a boxed `T` that equals `self`.
template <class T>
bool EqualsObject(const T& self, const Ref<Object>& other) {
  const T* value = TryUnbox<T>(other);
  return value && self == *value;
}

template <class T>
void DescribeEqualityOperators(Wrap<T>& w) {
  w.Operator("op_Equality", [](const T& left, const T& right) { return left == right; });
  w.Operator("op_Inequality", [](const T& left, const T& right) { return left != right; });
}

}  // namespace kr
