#pragma once

#include "base/box.h"
#include "bindings/wrap/wrap.h"

namespace kr {

/// The three methods and two operators with which scripts compare values of a struct.
template <class T>
void DescribeEquality(Wrap<T>& w) {
  w.Method("Equals", [](const T& self, const T& other) { return ValuesEqual(self, other); });
  w.Method("Equals", [](const T& self, const Ref<Object>& other) {
    return BoxValue(self)->Equals(other.get());
  });
  w.Method("GetHashCode", [](const T& self) { return HashValue(self); });
  w.Operator("op_Equality", [](const T& left, const T& right) { return left == right; });
  w.Operator("op_Inequality", [](const T& left, const T& right) { return !(left == right); });
}

}  // namespace kr
