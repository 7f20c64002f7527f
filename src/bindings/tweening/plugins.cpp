/*
 * Exposes the tween plugins, which turn elapsed time into values, to the scripts. One template
 * describes the members that all plugins share, taking the value, end and options types from the
 * plugin's Subject. Members that alter a tween are wrapped in Retuning so that the tween hears of
 * the change. RotationPlugin and PathPlugin add a member of their own around that template.
 */
#include "bindings/wrap/rows.h"
#include "platform/engine/scene/transform.h"
#include "platform/packages/tweening/plugins/angles_plugin.h"
#include "platform/packages/tweening/plugins/linear_plugin.h"
#include "platform/packages/tweening/plugins/path_plugin.h"
#include "platform/packages/tweening/plugins/rotation_plugin.h"
#include "platform/packages/tweening/plugins/string_plugin.h"
#include "platform/packages/tweening/plugins/vector_array_plugin.h"

namespace kr::tweening {

namespace {

/// A plugin member that changes the tween it is given, which then hears of it: a tween that has
/// started steps from a copy of its fields.
template <auto Member, class = typename callees::Of<Member>::Parameters>
struct Retuning;
// Matches members whose parameters begin with the plugin and the tween. The full list is kept as
// Parameters, so the wrapped member presents the same arguments as the bare one.
template <auto Member, class Self, class Subject, class... Args>
struct Retuning<Member, TypeList<Self, Subject, Args...>> {
  using Result = void;
  using Parameters = TypeList<Self, Subject, Args...>;

  // Changed is called before the member runs. A null tween skips that call but is still passed on,
  // which leaves its handling to the member.
  void operator()(Self self, Subject tween, Args... args) const {
    if (tween) tween->Changed();
    callees::Of<Member>()(self, tween, static_cast<Args&&>(args)...);
  }
};

template <class P>
void DescribePlugin(Wrap<P>& w) {
  using V = typename P::Subject::Value;
  using E = typename P::Subject::EndValue;
  using O = typename P::Subject::Options;
  using Base = ValuePlugin<V, E, O>;
  // The template serves many plugins, but the numbers belong to FloatPlugin alone. SwapEnds, for
  // example, gets 1669401679 there and 0 for IntPlugin.
  const auto ofFloat = [](uint32_t number) { return std::is_same_v<P, FloatPlugin> ? number : 0; };
  const auto addReset = [&] {
    w.Method("Reset(tween)", Retuning<&Base::Reset>(), ofFloat(4289164046));
  };
  // Scripts pass eleven separate arguments, while Apply takes seven of them packed in one value.
  // The braces fill it by position and in another order than the parameters: duration comes
  // second, straight after elapsed. Both are floats, so swapping them would still compile. The
  // notice shrinks to a bool that is true only for Rewind.
  const auto apply = [](Base& self, const O& options, Tween& tween, bool relative,
                        const ValueGetter<V>& getter, const ValueSetter<V>& setter, float elapsed,
                        const E& start, const E& change, float duration, bool inverse,
                        UpdateNotice notice) {
    self.Apply(
        options, tween, getter, setter,
        {elapsed, duration, start, change, notice == UpdateNotice::Rewind, relative, inverse});
  };

  w.template Constructor<>();
  // Reset is registered first, except for StringPlugin, where it follows SwapEnds and StartFrom.
  // Exactly one of the two tests holds, so it is added once.
  if (!std::is_same_v<P, StringPlugin>) addReset();
  w.Method("SwapEnds(tween, endIsRelative)", Retuning<&Base::SwapEnds>(), ofFloat(1669401679));
  w.Method("StartFrom(tween, start, setNow, relative)", Retuning<&Base::StartFrom>(),
           ofFloat(1759136549));
  if (std::is_same_v<P, StringPlugin>) addReset();
  // Bound through kMember without Retuning, like DurationAtSpeed, so the tween is not told of a
  // change.
  w.Method("ToStartValue(tween, value)", kMember<&Base::ToStartValue>, ofFloat(2477036989));
  w.Method("MakeEndRelative(tween)", Retuning<&Base::MakeEndRelative>(), ofFloat(1663084833));
  w.Method("ComputeChange(tween)", Retuning<&Base::ComputeChange>(), ofFloat(3078009314));
  w.Method("DurationAtSpeed(options, unitsPerSecond, change)", kMember<&Base::DurationAtSpeed>,
           ofFloat(4094643476));
  w.Method(
      "Apply(options, tween, relative, getter, setter, elapsed, start, change, duration, "
      "inverse, notice)",
      apply, ofFloat(22073429));
}

void Describe(Wrap<RotationPlugin>& w) {
  w.Static<&RotationPlugin::shared>("Shared");
  DescribePlugin(w);
}

void Describe(Wrap<PathPlugin>& w) {
  DescribePlugin(w);
  w.Method<&PathPlugin::Orient>("Orient(options, tween, route, fraction, position, notice)");
}

}  // namespace
}  // namespace kr::tweening

namespace kr {

void AddTweenPluginRows(Rows& rows) {
  using namespace tweening;
  // DescribePlugin is a template, and its P follows from the class given to Add.
  rows.Add<FloatPlugin>(DescribePlugin);
  rows.Add<DoublePlugin>(DescribePlugin);
  rows.Add<IntPlugin>(DescribePlugin);
  rows.Add<LongPlugin>(DescribePlugin);
  rows.Add<UnsignedPlugin>(DescribePlugin);
  rows.Add<UnsignedLongPlugin>(DescribePlugin);
  rows.Add<StringPlugin>(DescribePlugin);
  rows.Add<ColorPlugin>(DescribePlugin);
  rows.Add<Vector2Plugin>(DescribePlugin);
  rows.Add<Vector3Plugin>(DescribePlugin);
  rows.Add<Vector4Plugin>(DescribePlugin);
  rows.Add<RectPlugin>(DescribePlugin);
  rows.Add<RectOffsetPlugin>(DescribePlugin);
  rows.Add<AnglesPlugin>(DescribePlugin);
  rows.Add<VectorArrayPlugin>(DescribePlugin);
  // These two use Describe, which calls DescribePlugin itself and adds the extra member.
  rows.Add<RotationPlugin>(Describe);
  rows.Add<PathPlugin>(Describe);
}

}  // namespace kr
