/*
 * Takes a vector through a list of end values, one leg after another. ComputeChange unfolds the
 * single start value from ToStartValue into one start and one change for each leg. On each step
 * Apply asks FindLeg which leg the elapsed time falls in, eases within that leg alone, then
 * constrains the result and hands it to the setter.
 */
#include "platform/packages/tweening/plugins/vector_array_plugin.h"

#include <cmath>

#include "platform/packages/tweening/plugins/constraints.h"

namespace kr::tweening {

namespace {

struct Leg {
  int index;
  float fraction;
};

/// The leg in which that fraction of the whole time falls.
Leg FindLeg(const Array<float>& durations, int count, float fraction) {
  // Apply relies on this check: it comes before the first read of the step's arrays, which have no
  // last entry when empty.
  if (count == 0) throw ArgumentException("There are no end values.");
  if (durations && durations.length() != count)
    throw ArgumentException("Each end value needs one duration.");
  // The end is answered without the sums below, so rounding cannot stop the last leg just short of
  // 1.
  if (fraction >= 1) return {count - 1, 1};

  const auto weight = [&](int index) { return durations ? std::fmax(durations[index], 0.f) : 1; };
  float total = 0;
  for (int i = 0; i < count; ++i) total += weight(i);

  // With durations 1 and 3 and a fraction of 0.5, left starts as 2 of 4. The first leg takes 1,
  // which leaves index 1 and a fraction of 1/3. Time exactly on a border still belongs to the end
  // of the earlier leg.
  float left = fraction * total;
  int index = 0;
  while (index < count - 1 && left > weight(index)) left -= weight(index++);
  return {index, Math::Clamp01(left / weight(index))};
}

}  // namespace

Array<Vector3> VectorArrayPlugin::ToStartValue(const Ref<Subject>&, const Vector3& value) {
  return Array<Vector3>::Of({value});
}

void VectorArrayPlugin::ComputeChange(const Ref<Subject>& tween) {
  const Array<Vector3> ends = tween->endValue;
  const auto starts = Array<Vector3>::OfLength(ends.length());
  const auto changes = Array<Vector3>::OfLength(ends.length());
  for (int i = 0; i < ends.length(); ++i) {
    // Each leg starts where the one before it ends: from 1 through the ends 4 and 2, the starts
    // are 1 and 4 and the changes 3 and -2.
    starts[i] = i == 0 ? tween->startValue[0] : ends[i - 1];
    changes[i] = ends[i] - starts[i];
  }
  tween->startValue = starts;
  tween->changeValue = changes;
}

float VectorArrayPlugin::DurationAtSpeed(const VectorArrayOptions&, float unitsPerSecond,
                                         const Array<Vector3>& change) {
  // This is the length of the whole way, not the distance between its ends: legs of 3 and -2 count
  // as 5.
  float length = 0;
  for (const Vector3& leg : change.span()) length += leg.magnitude();
  return length / unitsPerSecond;
}

void VectorArrayPlugin::Apply(const VectorArrayOptions& options, Tween& tween,
                              const ValueGetter<Vector3>& getter,
                              const ValueSetter<Vector3>& setter, const Step& step) {
  const int last = step.change.length() - 1;
  const Leg leg = FindLeg(options.durations, last + 1, FractionOf(step.position(), step.duration));
  const float t = tween.Eased(leg.fraction, 1);

  // The net movement of one run, from the first start to the last end. Each increment shifts the
  // value by this much again, so a repeated run continues where the previous one stopped.
  const Vector3 whole = step.start[last] + step.change[last] - step.start[0];
  Vector3 value = step.start[leg.index] + step.change[leg.index] * t;
  // A punch or a shake that is over must leave no rounding error behind.
  if (leg.index == last && t == 1 && whole.magnitude() < Math::kTolerance) value = step.start[0];
  value += whole * static_cast<float>(tween.increments());
  setter.CallBorrowed(ConstrainVector(value, options.axes, options.snapping, getter));
}

Vector3 VectorArrayPlugin::ToValue(const Array<Vector3>& start) {
  return start[0];
}

Array<Vector3> VectorArrayPlugin::Offset(const Array<Vector3>& origin,
                                         const Array<Vector3>& offset) {
  // Each entry is moved by the same origin, not by the entry before it: 2 and 5 from an origin of
  // 10 become 12 and 15.
  const auto moved = Array<Vector3>::Of(offset.span());
  for (Vector3& value : moved.span()) value += origin[0];
  return moved;
}

}  // namespace kr::tweening
