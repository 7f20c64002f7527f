#pragma once

#include "platform/packages/tweening/delegates.h"
#include "platform/packages/tweening/plugins/options.h"

namespace kr::tweening {

// What the options of a vector do to it.

template <class V>
inline constexpr int kAxisCount = sizeof(V) / sizeof(float);

template <class V>
V Snapped(V vector) {
  for (int axis = 0; axis < kAxisCount<V>; ++axis) vector[axis] = Math::Round(vector[axis]);
  return vector;
}

/// `base` with the given axes taken from `source`.
template <class V>
V WithAxes(V base, const V& source, AxisConstraint axes) {
  for (int axis = 0; axis < kAxisCount<V>; ++axis) {
    if (Includes(axes, axis)) base[axis] = source[axis];
  }
  return base;
}

template <class V>
V ConstrainVector(V value, AxisConstraint axes, bool snapping, const ValueGetter<V>& current) {
  if (snapping) value = Snapped(value);
  return axes == AxisConstraint::None ? value : WithAxes(current(), value, axes);
}

}  // namespace kr::tweening
