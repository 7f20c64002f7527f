/*
 * Declares one class template whose start, end and change values all have the type of the value
 * that is written. `TweenOf<V>` supplies the options type, which decides what can be limited, such
 * as axes or snapping. The bodies live in the source file, which instantiates them for the types
 * aliased at the end; other arguments would compile but not link.
 */
#pragma once

#include "platform/packages/tweening/plugins/value_plugin.h"

namespace kr::tweening {

/// The plugin of the values that move along a straight line: numbers, vectors, colours and
/// rectangles. Integers are rounded, and stop at their limits when an ease overshoots.
template <FixedName Name, class V>
class LinearPlugin
    : public Extends<LinearPlugin<Name, V>, ValuePlugin<V, V, typename TweenOf<V>::Options>> {
 public:
  static constexpr TypeDecl kType = DeclareClass(Name, Module::Tweening);
  using Subject = TweenOf<V>;
  using Options = typename Subject::Options;
  using Step = typename ValuePlugin<V, V, Options>::Step;

  V ToStartValue(const Ref<Subject>& tween, const V& value) override;
  // Needs the start and end values in place. With `UnsignedOptions` it also writes the direction
  // into the tween's options, which `Apply` needs along with the change.
  void ComputeChange(const Ref<Subject>& tween) override;
  float DurationAtSpeed(const Options& options, float unitsPerSecond, const V& change) override;
  void Apply(const Options& options, Tween& tween, const ValueGetter<V>& getter,
             const ValueSetter<V>& setter, const Step& step) override;

 private:
  // The base class calls these two from `SwapEnds` and `StartFrom`, to write a start value and to
  // make values relative.
  V ToValue(const V& start) override;
  V Offset(const V& origin, const V& offset) override;
};

using FloatPlugin = LinearPlugin<"Tweening.Plugins.FloatPlugin", float>;
using DoublePlugin = LinearPlugin<"Tweening.Plugins.DoublePlugin", double>;
using IntPlugin = LinearPlugin<"Tweening.Plugins.IntPlugin", int>;
using LongPlugin = LinearPlugin<"Tweening.Plugins.LongPlugin", int64_t>;
using UnsignedPlugin = LinearPlugin<"Tweening.Plugins.UnsignedPlugin", uint32_t>;
using UnsignedLongPlugin = LinearPlugin<"Tweening.Plugins.UnsignedLongPlugin", uint64_t>;
using ColorPlugin = LinearPlugin<"Tweening.Plugins.ColorPlugin", Color>;
using Vector2Plugin = LinearPlugin<"Tweening.Plugins.Vector2Plugin", Vector2>;
using Vector3Plugin = LinearPlugin<"Tweening.Plugins.Vector3Plugin", Vector3>;
using Vector4Plugin = LinearPlugin<"Tweening.Plugins.Vector4Plugin", Vector4>;
using RectPlugin = LinearPlugin<"Tweening.Plugins.RectPlugin", Rect>;
using RectOffsetPlugin = LinearPlugin<"Tweening.Plugins.RectOffsetPlugin", Ref<RectOffset>>;

}  // namespace kr::tweening
