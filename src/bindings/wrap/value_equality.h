#pragma once

#include "base/box.h"
#include "bindings/wrap/wrap.h"

namespace kr {

/// Whether the object is a boxed `T` that equals `self`.
template <class T>
bool EqualsObject(const T& self, const Ref<Object>& other) {
  const T* value = TryUnbox<T>(other);
  return value && ValuesEqual(self, *value);
}

template <class T>
void DescribeEqualityOperators(Wrap<T>& w) {
  w.Operator("op_Equality(left, right)",
             [](const T& left, const T& right) { return left == right; });
  w.Operator("op_Inequality(left, right)",
             [](const T& left, const T& right) { return !(left == right); });
}

/// The three methods and two operators with which scripts compare values of a struct.
template <class T>
void DescribeEquality(Wrap<T>& w) {
  w.Method("Equals(other)", [](const T& self, const T& other) { return ValuesEqual(self, other); });
  w.Method("Equals(other)", kMember<&EqualsObject<T>>);
  w.Method("GetHashCode", [](const T& self) { return HashValue(self); });
  DescribeEqualityOperators(w);
}

}  // namespace kr
