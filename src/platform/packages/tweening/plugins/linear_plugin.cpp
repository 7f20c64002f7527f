/*
 * Turns eased time into values by adding a fraction of the change to the start. `ComputeChange`
 * stores end minus start on the tween, `DurationAtSpeed` measures a change, and `Apply` blends the
 * change of a step, lets the options limit the result and hands it to the setter. The plugin
 * methods are written once for all types, and overload resolution picks the arithmetic, so a type
 * needs its own overloads only where the general templates do not fit. The change must be computed
 * before a duration or a value can be worked out from it.
 */
#include "platform/packages/tweening/plugins/linear_plugin.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "base/arithmetic.h"
#include "platform/packages/tweening/plugins/constraints.h"

namespace kr::tweening {

namespace {

// Each kind of value has a sum, a difference, a length, a blend, and what its options do to it.

template <class V>
V Sum(const V& a, const V& b) {
  return a + b;
}

template <class V>
V Difference(const V& a, const V& b) {
  return a - b;
}

template <class V>
V Blend(const V& start, const V& change, float t) {
  return start + change * t;
}

template <class V>
float Length(const V& change) {
  if constexpr (std::is_same_v<V, uint64_t>) {
    // A falling unsigned change is stored wrapped round: 3 - 5 gives 2^64 - 2. The smaller of that
    // and its negation is the distance, here 2.
    return static_cast<float>(std::min(change, 0 - change));
  } else if constexpr (std::is_arithmetic_v<V>) {
    return std::abs(static_cast<float>(change));
  } else {
    return change.magnitude();
  }
}

/// The change may have wrapped round; the end value tells which way it goes.
template <std::integral V>
V Blend(const V& start, const V& change, float t) {
  // Adding in `V` wraps back to the real end. From 5 to 3 unsigned, the sum is 3 and the distance
  // -2 instead of a huge number, so half way gives 4.
  const long double distance = static_cast<long double>(static_cast<V>(start + change)) - start;
  const long double value = std::nearbyint(start + distance * t);
  using Limits = std::numeric_limits<V>;
  // An ease can overshoot the range of `V`, and casting such a value to an integer would be
  // undefined. Equality is included because the maximum itself may round up when it is converted
  // to long double.
  if (value >= Limits::max()) return Limits::max();
  return value > Limits::min() ? static_cast<V>(value) : Limits::min();
}

float Length(const Color& change) {
  return change.ToVector4().magnitude();
}

// Lets rectangles borrow the component-wise arithmetic of vectors. The cast compiles only while
// both types have the same size and are trivially copyable.
Vector4 Parts(const Rect& rect) {
  return std::bit_cast<Vector4>(rect);
}

Rect Sum(const Rect& a, const Rect& b) {
  return std::bit_cast<Rect>(Parts(a) + Parts(b));
}

Rect Difference(const Rect& a, const Rect& b) {
  return std::bit_cast<Rect>(Parts(a) - Parts(b));
}

Rect Blend(const Rect& start, const Rect& change, float t) {
  return std::bit_cast<Rect>(Parts(start) + Parts(change) * t);
}

float Length(const Rect& change) {
  return Parts(change).magnitude();
}

using Margins = Ref<RectOffset>;

// The result is a new object, so neither operand changes; both may be values that a tween still
// holds.
template <class Operation>
Margins EachSide(const Margins& a, const Margins& b, Operation combine) {
  return New<RectOffset>(combine(a->left, b->left), combine(a->right, b->right),
                         combine(a->top, b->top), combine(a->bottom, b->bottom));
}

Margins Sum(const Margins& a, const Margins& b) {
  return EachSide(a, b, Sum<int>);
}

Margins Difference(const Margins& a, const Margins& b) {
  return EachSide(a, b, Difference<int>);
}

Margins Blend(const Margins& start, const Margins& change, float t) {
  // Each side goes through the integer blend and is rounded by itself: from 0 by 5 at 0.25 gives
  // 1.
  return EachSide(start, change, [t](int from, int by) { return Blend(from, by, t); });
}

float Length(const Margins& change) {
  return std::hypot(Length(change->horizontal()), Length(change->vertical()));
}

// Takes the options that limit nothing here. The more specific overloads below win wherever they
// match.
template <class Options, class V>
V Constrain(const Options&, V value, const ValueGetter<V>&) {
  return value;
}

float Constrain(const FloatOptions& options, float value, const ValueGetter<float>&) {
  return options.snapping ? Math::Round(value) : value;
}

Color Constrain(const ColorOptions& options, Color value, const ValueGetter<Color>& getter) {
  // The other channels are read afresh at each step, so what others do to them during the tween is
  // kept.
  return options.alphaOnly ? getter().WithAlpha(value.a) : value;
}

Rect Constrain(const RectOptions& options, Rect value, const ValueGetter<Rect>&) {
  return options.snapping ? std::bit_cast<Rect>(Snapped(Parts(value))) : value;
}

template <class V>
V Constrain(const VectorOptions& options, V value, const ValueGetter<V>& getter) {
  return ConstrainVector(value, options.axes, options.snapping, getter);
}

/// A start plus a difference can miss the end by a rounding error; arriving must not.
template <class V>
V Arrival(Tween& tween, const V& start, const V& change) {
  // In floats, the change from -1e8 to 0.1 rounds to 1e8, and the sum would arrive at 0. The
  // tween's own end is used only if it yields this very change, since a step may carry another
  // start or change. Integers add up exactly, and margins need a new object, so both take the sum.
  if constexpr (!std::is_integral_v<V> && !HandleType<V>) {
    const auto* own = Cast<TweenOf<V>>(&tween);
    if (own && Difference(own->endValue, start) == change) return own->endValue;
  }
  return Sum(start, change);
}

}  // namespace

template <FixedName Name, class V>
V LinearPlugin<Name, V>::ToStartValue(const Ref<Subject>&, const V& value) {
  return ToValue(value);
}

template <FixedName Name, class V>
V LinearPlugin<Name, V>::ToValue(const V& start) {
  // Margins are objects: the tween and the world must not share one.
  if constexpr (HandleType<V>) return New<RectOffset>(*start);
  return start;
}

template <FixedName Name, class V>
V LinearPlugin<Name, V>::Offset(const V& origin, const V& offset) {
  return Sum(origin, offset);
}

template <FixedName Name, class V>
void LinearPlugin<Name, V>::ComputeChange(const Ref<Subject>& tween) {
  tween->changeValue = Difference(tween->endValue, tween->startValue);
  // The change is kept as a distance plus a direction. From 5 to 3 the difference wraps to
  // 4294967294 in 32 bits; the flag is set and the change becomes 2. The flag is written on each
  // call, so it follows a new start or end.
  if constexpr (std::is_same_v<Options, UnsignedOptions>) {
    tween->options.negativeChange = tween->endValue < tween->startValue;
    if (tween->options.negativeChange) tween->changeValue = 0 - tween->changeValue;
  }
}

template <FixedName Name, class V>
float LinearPlugin<Name, V>::DurationAtSpeed([[maybe_unused]] const Options& options,
                                             float unitsPerSecond, const V& change) {
  // Only the parts that will move count towards the distance. A change of (3, 4) limited to X has
  // length 3, not 5, and would otherwise take too long.
  if constexpr (std::is_same_v<Options, VectorOptions>) {
    if (options.axes != AxisConstraint::None)
      return Length(WithAxes(V(), change, options.axes)) / unitsPerSecond;
  } else if constexpr (std::is_same_v<Options, ColorOptions>) {
    if (options.alphaOnly) return Length(change.a) / unitsPerSecond;
  }
  return Length(change) / unitsPerSecond;
}

template <FixedName Name, class V>
void LinearPlugin<Name, V>::Apply(const Options& options, Tween& tween,
                                  const ValueGetter<V>& getter, const ValueSetter<V>& setter,
                                  const Step& step) {
  // Each increment adds one whole change: two increments and an eased 0.5 give 2.5, which lands
  // two and a half changes from the start.
  const float t =
      tween.Eased(step.position(), step.duration) + static_cast<float>(tween.increments());
  V change = step.change;
  if constexpr (std::is_same_v<Options, UnsignedOptions>) {
    // Restores the wrapped difference, from which the integer blend finds the way down.
    if (options.negativeChange) change = 0 - change;
  }
  const V value = t == 1 ? Arrival(tween, step.start, change) : Blend(step.start, change, t);
  setter.CallBorrowed(Constrain(options, value, getter));
}

// The member bodies are visible only in this source file, so each type needs its line here. Name
// and type must both match the alias in the header, as both are part of the class.
template class LinearPlugin<"Tweening.Plugins.FloatPlugin", float>;
template class LinearPlugin<"Tweening.Plugins.DoublePlugin", double>;
template class LinearPlugin<"Tweening.Plugins.IntPlugin", int>;
template class LinearPlugin<"Tweening.Plugins.LongPlugin", int64_t>;
template class LinearPlugin<"Tweening.Plugins.UnsignedPlugin", uint32_t>;
template class LinearPlugin<"Tweening.Plugins.UnsignedLongPlugin", uint64_t>;
template class LinearPlugin<"Tweening.Plugins.ColorPlugin", Color>;
template class LinearPlugin<"Tweening.Plugins.Vector2Plugin", Vector2>;
template class LinearPlugin<"Tweening.Plugins.Vector3Plugin", Vector3>;
template class LinearPlugin<"Tweening.Plugins.Vector4Plugin", Vector4>;
template class LinearPlugin<"Tweening.Plugins.RectPlugin", Rect>;
template class LinearPlugin<"Tweening.Plugins.RectOffsetPlugin", Ref<RectOffset>>;

}  // namespace kr::tweening
