/*
 * Names the concrete tween types and maps a plain value type to the one that animates it. The
 * arguments of `TypedTween` are the value that is read and written, the type of the end value, and
 * the options. Where the first two differ, as in `AnglesTween` or `PathTween`, `TweenOf` cannot
 * name the type, since it uses one `V` for both.
 */
#pragma once

#include "platform/engine/math/color.h"
#include "platform/engine/math/rect_offset.h"
#include "platform/packages/tweening/paths/path.h"
#include "platform/packages/tweening/plugins/options.h"
#include "platform/packages/tweening/typed_tween.h"

namespace kr::tweening {

using FloatTween = TypedTween<float, float, FloatOptions>;
using DoubleTween = TypedTween<double, double, NoOptions>;
using IntTween = TypedTween<int, int, NoOptions>;
using LongTween = TypedTween<int64_t, int64_t, NoOptions>;
using UnsignedTween = TypedTween<uint32_t, uint32_t, UnsignedOptions>;
using UnsignedLongTween = TypedTween<uint64_t, uint64_t, NoOptions>;
using StringTween = TypedTween<String, String, StringOptions>;
using ColorTween = TypedTween<Color, Color, ColorOptions>;
using Vector2Tween = TypedTween<Vector2, Vector2, VectorOptions>;
using Vector3Tween = TypedTween<Vector3, Vector3, VectorOptions>;
using Vector4Tween = TypedTween<Vector4, Vector4, VectorOptions>;
using RectTween = TypedTween<Rect, Rect, RectOptions>;
using RectOffsetTween = TypedTween<Ref<RectOffset>, Ref<RectOffset>, NoOptions>;
using RotationTween = TypedTween<Quaternion, Quaternion, NoOptions>;
using AnglesTween = TypedTween<Quaternion, Vector3, AnglesOptions>;
using VectorArrayTween = TypedTween<Vector3, Array<Vector3>, VectorArrayOptions>;
using PathTween = TypedTween<Vector3, Ref<Path>, PathOptions>;

// Types without a specialization, such as `double` and `Quaternion`, get `NoOptions`. Each choice
// has to agree with the alias above: `TweenOf<Color>` is the same type as `ColorTween` only
// because both name `ColorOptions`, and the instantiations of `Tweens::To` rely on that.
template <class V>
struct DefaultOptions {
  using Type = NoOptions;
};
// clang-format off
template <> struct DefaultOptions<float> { using Type = FloatOptions; };
template <> struct DefaultOptions<uint32_t> { using Type = UnsignedOptions; };
template <> struct DefaultOptions<String> { using Type = StringOptions; };
template <> struct DefaultOptions<Color> { using Type = ColorOptions; };
template <> struct DefaultOptions<Vector2> { using Type = VectorOptions; };
template <> struct DefaultOptions<Vector3> { using Type = VectorOptions; };
template <> struct DefaultOptions<Vector4> { using Type = VectorOptions; };
template <> struct DefaultOptions<Rect> { using Type = RectOptions; };
// clang-format on

/// The tween that takes a `V` to another `V`.
template <class V>
using TweenOf = TypedTween<V, V, typename DefaultOptions<V>::Type>;

}  // namespace kr::tweening
