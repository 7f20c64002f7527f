/*
 * Gives scripts the chained setters that configure a tween, a sequence or a path. A setter is a
 * plain field assignment, a member of the tween class, or one of the small functions below where
 * several fields change or a value must be worked out first. AddTweenSettingsExtensionRows hands
 * Describe to Rows, and Describe runs five group functions that add their methods to the same
 * Wrap. Nothing is stored here: the settings go into the tween itself, so later calls see what
 * earlier ones wrote.
 */
#include "bindings/tweening/adapters.h"
#include "platform/engine/math/animation_curve.h"
#include "platform/engine/scene/game_object.h"
#include "platform/packages/tweening/plugins/constraints.h"

namespace kr::tweening {

namespace {

/// The chained setters of tweens and sequences.
struct SettingsExtensions {
  static constexpr TypeDecl kType =
      DeclareStaticClass("Tweening.SettingsExtensions", Module::Tweening);
};

// Serves the script methods that take no flag, such as SetAutoKill(tween), beside the form that
// assigns a given value. The lambda captures nothing, and each Field makes a separate constant.
template <auto Field>
constexpr auto kSwitchOn = [](Tween& tween) { tween.*Field = true; };

// Calls Link without a behaviour, so the default declared there applies. A wrapper is needed
// because a pointer to Tween::Link carries its full parameter list and no default arguments.
void LinkLife(Tween& tween, const Ref<GameObject>& object) {
  tween.Link(object);
}

// Writes both fields together. The form with loops alone assigns only the count and so keeps the
// loop type the tween already has.
void SetLoops(Tween& tween, int loops, LoopType type) {
  tween.loops = loops;
  tween.loopType = type;
}

void SetEaseAndOvershoot(Tween& tween, Ease ease, float overshoot) {
  tween.ease = ease;
  tween.easeOvershoot = overshoot;
}

// The amplitude goes into easeOvershoot, the same field the overshoot form uses, so the later of
// the two calls wins. SetEase(tween, ease, 1.5, 0.3) leaves easeOvershoot at 1.5 and easePeriod at
// 0.3.
void SetEaseAndPeriod(Tween& tween, Ease ease, float amplitude, float period) {
  SetEaseAndOvershoot(tween, ease, amplitude);
  tween.easePeriod = period;
}

// Source is Tween or TweenParameters in the rows below. The template leaves it to the compiler to
// match Tween::CopySetup to the source type, and the source is passed as an object, not as a Ref.
template <class Source>
void CopySetup(Tween& tween, const Ref<Source>& source) {
  tween.CopySetup(*source);
}

// Leaves endIsRelative at its default, which a pointer to SingleTween::SwapEnds could not do.
void SwapEnds(SingleTween& tween) {
  tween.SwapEnds();
}

// Changes only the alpha of the start colour. An absolute start takes red, green and blue from the
// getter now: colour (0.2, 0.4, 0.6, 1) with alpha 0.5 starts at (0.2, 0.4, 0.6, 0.5). A relative
// start is an offset, so it is built on clear and gives (0, 0, 0, 0.5), which adds nothing to the
// other channels.
void StartFromAlpha(ColorTween& tween, float alpha, bool setNow, bool relative) {
  tween.StartFrom((relative ? Color::clear() : tween.getter()).WithAlpha(alpha), setNow, relative);
}

void StartFromUniform(Vector3Tween& tween, float value, bool setNow, bool relative) {
  const Vector3 start = Vector3::one() * value;
  // The axes are read now, so they must be in the options before this call; setting them later
  // does not change the start worked out here.
  const AxisConstraint axes = tween.options.axes;
  // The value for axes that are not constrained: the current one for an absolute start, zero for
  // an offset. With axes Y, value 5 and a current (1, 2, 3), the start is (1, 5, 3), or (0, 5, 0)
  // when relative.
  const Vector3 untouched = relative ? Vector3::zero() : tween.getter();
  tween.StartFrom(axes == AxisConstraint::None ? start : WithAxes(untouched, start, axes), setNow,
                  relative);
}

/// As an interval, the delay comes again in every loop.
void SetDelay(Tween& tween, float seconds, bool asInterval) {
  auto* sequence = Cast<TweenSequence>(&tween);
  // Only a sequence can take an interval at its front, so any other tween falls back to the plain
  // delay even when asInterval is set. For a 2 second sequence with 3 loops and a delay of 1, the
  // interval form runs 3 * (1 + 2) = 9 seconds, the plain one 1 + 3 * 2 = 7. The interval branch
  // leaves tween.delay as it was.
  if (sequence && asInterval)
    sequence->PrependInterval(seconds);
  else
    tween.delay = seconds;
}

template <class T>
void SetSnapping(T& tween, bool snapping) {
  tween.options.snapping = snapping;
}

// Overwrites both options, so the snapping passed here replaces any set by an earlier SetSnapping,
// while SetSnapping leaves the axes alone.
template <class T>
void SetAxes(T& tween, AxisConstraint axes, bool snapping) {
  tween.options.axes = axes;
  tween.options.snapping = snapping;
}

void SetRoute(AnglesTween& tween, bool shortest) {
  tween.options.mode = shortest ? RotateMode::Shortest : RotateMode::Full;
}

void SetAlphaOnly(ColorTween& tween, bool alphaOnly) {
  tween.options.alphaOnly = alphaOnly;
}

// Replaces the whole options object, so the initializer must keep the order of its members. Empty
// characters are stored as a null array and not as an array of length zero; otherwise the array
// holds the text as UTF-16 code units.
void SetTyping(StringTween& tween, bool richText, ScrambleMode mode, const String& characters) {
  tween.options = {richText, mode,
                   characters.empty() ? nullptr : Array<char16_t>::Of(characters.ToUtf16())};
}

void SetLocks(PathTween& tween, AxisConstraint position, AxisConstraint rotation) {
  tween.options.lockedPosition = position;
  tween.options.lockedRotation = rotation;
}

// Both locks are written each time as well, so closing a path also replaces locks set earlier
// through SetLocks.
void SetClosed(PathTween& tween, bool closed, AxisConstraint position, AxisConstraint rotation) {
  tween.options.closed = closed;
  SetLocks(tween, position, rotation);
}

// The three Aim overloads pick the orientation from the type of the mark: a point, a transform or
// a look-ahead distance along the path. Each writes the orientation and its own value together,
// and leaves the values of the other two in place, so orientation is what tells which one counts.
void Aim(PathOptions& options, Vector3 position) {
  options.orientation = Orientation::ToPosition;
  options.lookAtPosition = position;
}

void Aim(PathOptions& options, const Ref<Transform>& transform) {
  options.orientation = Orientation::ToTransform;
  options.lookAtTransform = transform;
}

void Aim(PathOptions& options, float lookAhead) {
  options.orientation = Orientation::AlongPath;
  options.lookAhead = lookAhead;
}

/// `forward` and `up` are the mover's own front and top.
template <class Mark>
void LookWith(PathTween& tween, Mark mark, std::optional<Vector3> forward,
              std::optional<Vector3> up) {
  Aim(tween.options, mark);
  // Tests whether either vector was given, not its value. Both this flag and the rotation are
  // written on each call, so a call without vectors also clears a custom forward set before.
  tween.options.hasCustomForward = forward || up;
  // The inverse turns the mover's own front onto the standard forward axis, so that a later look
  // rotation points that front at the mark. If only one vector is given, the standard axis fills
  // in for the other.
  tween.options.forward = Quaternion::Inverse(
      Quaternion::LookRotation(forward.value_or(Vector3::forward()), up.value_or(Vector3::up())));
}

// Takes the same marks as LookWith but does not touch the custom forward, so one set earlier stays
// in force.
template <class Mark>
void LookSteadily(PathTween& tween, Mark mark, bool stableZRotation) {
  Aim(tween.options, mark);
  tween.options.stableZRotation = stableZRotation;
}

// Binds a setter to one concrete tween type, whose options it needs, with Ref<SingleTween> as the
// second argument. The groups for sequences, starts and paths use Chained with a type instead.
template <class T, auto Change>
using Tuning = Changing<T, Ref<SingleTween>, callees::Of<Change>>;

using Extensions = Wrap<SettingsExtensions>;

void DescribeBehaviour(Extensions& w) {
  w.Extension("SetAutoKill(tween)", Chained(kSwitchOn<&Tween::autoKill>), 4242145386);
  w.Extension("SetAutoKill(tween, autoKill)", Chained(kAssign<&Tween::autoKill>), 278689078);
  // The three SetId methods share their script text and differ in the field they write: id,
  // stringId or intId.
  w.Extension("SetId(tween, id)", Chained(kAssign<&Tween::id>), 1955950465);
  w.Extension("SetId(tween, id)", Chained(kAssign<&Tween::stringId>), 2879028837);
  w.Extension("SetId(tween, id)", Chained(kAssign<&Tween::intId>), 3938894281);
  w.Extension("SetLink(tween, target)", Chained(kMember<&LinkLife>), 2350761520);
  w.Extension("SetLink(tween, target, behaviour)", Chained(kMember<&Tween::Link>), 2580601265);
  w.Extension("SetTarget(tween, target)", Chained(kAssign<&Tween::target>), 2915530949);
  w.Extension("SetLoops(tween, loops)", Chained(kAssign<&Tween::loops>), 308594742);
  w.Extension("SetLoops(tween, loops, type)", Chained(kMember<&SetLoops>), 3053096011);
  w.Extension("SetEase(tween, ease)", Chained(kAssign<&Tween::ease>), 3528803072);
  w.Extension("SetEase(tween, ease, overshoot)", Chained(kMember<&SetEaseAndOvershoot>),
              1774419528);
  w.Extension("SetEase(tween, ease, amplitude, period)", Chained(kMember<&SetEaseAndPeriod>),
              26144816);
  w.Extension("SetEase(tween, curve)", Chained(kMember<&Tween::SetEaseCurve>), 1073061946);
  w.Extension("SetEase(tween, function)", Chained(kMember<&Tween::SetEaseFunction>), 188327083);
  w.Extension("SetRecyclable(tween)", Chained(kSwitchOn<&Tween::recyclable>), 2725073895);
  w.Extension("SetRecyclable(tween, recyclable)", Chained(kAssign<&Tween::recyclable>), 3050594834);
  w.Extension("SetUpdate(tween, ignoreTimeScale)", Chained(kAssign<&Tween::ignoresTimeScale>),
              207670963);
  w.Extension("SetUpdate(tween, type)", Chained(kAssign<&Tween::updateType>), 2907607122);
  w.Extension("SetUpdate(tween, type, ignoreTimeScale)", Chained(kMember<&Tween::SetUpdate>),
              815240615);
  w.Extension("OnStart(tween, callback)", Chained(kAssign<&Tween::onStart>), 2558179431);
  w.Extension("OnPlay(tween, callback)", Chained(kAssign<&Tween::onPlay>), 3775086393);
  w.Extension("OnPause(tween, callback)", Chained(kAssign<&Tween::onPause>), 1368117248);
  w.Extension("OnRewind(tween, callback)", Chained(kAssign<&Tween::onRewind>), 1540735893);
  w.Extension("OnUpdate(tween, callback)", Chained(kAssign<&Tween::onUpdate>), 3593681336);
  w.Extension("OnStepComplete(tween, callback)", Chained(kAssign<&Tween::onStepComplete>),
              1275422515);
  w.Extension("OnComplete(tween, callback)", Chained(kAssign<&Tween::onComplete>), 2900811227);
  w.Extension("OnKill(tween, callback)", Chained(kAssign<&Tween::onKill>), 2849499798);
  w.Extension("OnWaypointChange(tween, callback)", Chained(kAssign<&Tween::onWaypointChange>),
              4080145248);
  w.Extension("CopySetup(tween, source)", Chained(kMember<&CopySetup<Tween>>), 220200110);
  w.Extension("CopySetup(tween, source)", Chained(kMember<&CopySetup<TweenParameters>>),
              1029142721);
}

// Chained<S> narrows the receiver from Tween to TweenSequence, since these members exist on the
// sequence class. They are bound directly, with no helper functions, so a change to their
// parameters in TweenSequence changes the script methods too.
void DescribeTimeline(Extensions& w) {
  using S = TweenSequence;
  w.Extension("Append(tween, appended)", Chained<S>(kMember<&S::Append>), 422466603);
  w.Extension("Prepend(tween, prepended)", Chained<S>(kMember<&S::Prepend>), 3251501778);
  w.Extension("Join(tween, joined)", Chained<S>(kMember<&S::Join>), 1024279173);
  w.Extension("Insert(tween, time, inserted)", Chained<S>(kMember<&S::Insert>), 2637659393);
  w.Extension("AppendInterval(tween, seconds)", Chained<S>(kMember<&S::AppendInterval>),
              2375333928);
  w.Extension("PrependInterval(tween, seconds)", Chained<S>(kMember<&S::PrependInterval>),
              1270835834);
  w.Extension("AppendCallback(tween, callback)", Chained<S>(kMember<&S::AppendCallback>),
              3617328344);
  w.Extension("PrependCallback(tween, callback)", Chained<S>(kMember<&S::PrependCallback>),
              2524366780);
  w.Extension("InsertCallback(tween, time, callback)", Chained<S>(kMember<&S::InsertCallback>),
              4032627056);
}

void DescribeStart(Extensions& w) {
  w.Extension("SwapEnds(tween)", Chained<SingleTween>(kMember<&SwapEnds>), 2111173244);
  w.Extension("SwapEnds(tween, endIsRelative)",
              Chained<SingleTween>(kMember<&SingleTween::SwapEnds>), 2483394092);
  w.Extension("StartFrom(tween, alpha, setNow, relative)",
              Chained<ColorTween>(kMember<&StartFromAlpha>), 1493176960);
  w.Extension("StartFrom(tween, value, setNow, relative)",
              Chained<Vector3Tween>(kMember<&StartFromUniform>), 139463169);
  w.Extension("SetDelay(tween, seconds)", Chained(kAssign<&Tween::delay>), 3567186868);
  w.Extension("SetDelay(tween, seconds, asInterval)", Chained(kMember<&SetDelay>), 1776003955);
  w.Extension("SetRelative(tween)", Chained(kSwitchOn<&Tween::relative>), 3796712321);
  w.Extension("SetRelative(tween, relative)", Chained(kAssign<&Tween::relative>), 2326058071);
  w.Extension("SetSpeedBased(tween)", Chained(kSwitchOn<&Tween::speedBased>), 2796507917);
  w.Extension("SetSpeedBased(tween, speedBased)", Chained(kAssign<&Tween::speedBased>), 3164660006);
}

// SetSnapping and SetAxes are instantiated per tween type because each type has its own options.
// FloatTween and RectTween get the snapping form without an axes form.
void DescribeOptions(Extensions& w) {
  w.Extension("SetOptions(tween, snapping)", Tuning<FloatTween, &SetSnapping<FloatTween>>(),
              11418715);
  w.Extension("SetOptions(tween, snapping)", Tuning<Vector2Tween, &SetSnapping<Vector2Tween>>(),
              1121419293);
  w.Extension("SetOptions(tween, axes, snapping)", Tuning<Vector2Tween, &SetAxes<Vector2Tween>>(),
              2983130749);
  w.Extension("SetOptions(tween, snapping)", Tuning<Vector3Tween, &SetSnapping<Vector3Tween>>(),
              3630905741);
  w.Extension("SetOptions(tween, axes, snapping)", Tuning<Vector3Tween, &SetAxes<Vector3Tween>>(),
              4185586407);
  w.Extension("SetOptions(tween, snapping)", Tuning<Vector4Tween, &SetSnapping<Vector4Tween>>(),
              2157607166);
  w.Extension("SetOptions(tween, axes, snapping)", Tuning<Vector4Tween, &SetAxes<Vector4Tween>>(),
              1957844288);
  w.Extension("SetOptions(tween, shortest)", Tuning<AnglesTween, &SetRoute>(), 98205938);
  w.Extension("SetOptions(tween, alphaOnly)", Tuning<ColorTween, &SetAlphaOnly>(), 4133215948);
  w.Extension("SetOptions(tween, snapping)", Tuning<RectTween, &SetSnapping<RectTween>>(),
              2286185475);
  w.Extension("SetOptions(tween, richText, mode, characters)", Tuning<StringTween, &SetTyping>(),
              2452388049);
  w.Extension("SetOptions(tween, snapping)",
              Tuning<VectorArrayTween, &SetSnapping<VectorArrayTween>>(), 4119812157);
  w.Extension("SetOptions(tween, axes, snapping)",
              Tuning<VectorArrayTween, &SetAxes<VectorArrayTween>>(), 4049665436);
}

// The two SetLookAt forms are repeated for each kind of mark, a Vector3, a Ref<Transform> and a
// float. The template argument selects the Aim overload, so a new kind of mark needs an Aim
// overload and two rows here.
void DescribePaths(Extensions& w) {
  w.Extension("SetOptions(tween, position, rotation)", Chained<PathTween>(kMember<&SetLocks>),
              2303069443);
  w.Extension("SetOptions(tween, closed, position, rotation)",
              Chained<PathTween>(kMember<&SetClosed>), 2169082117);
  w.Extension("SetLookAt(tween, mark, forward, up)",
              Chained<PathTween>(kMember<&LookWith<Vector3>>), 344901183);
  w.Extension("SetLookAt(tween, mark, stableZRotation)",
              Chained<PathTween>(kMember<&LookSteadily<Vector3>>), 3738108301);
  w.Extension("SetLookAt(tween, mark, forward, up)",
              Chained<PathTween>(kMember<&LookWith<Ref<Transform>>>), 614067039);
  w.Extension("SetLookAt(tween, mark, stableZRotation)",
              Chained<PathTween>(kMember<&LookSteadily<Ref<Transform>>>), 876277918);
  w.Extension("SetLookAt(tween, mark, forward, up)", Chained<PathTween>(kMember<&LookWith<float>>),
              2030028808);
  w.Extension("SetLookAt(tween, mark, stableZRotation)",
              Chained<PathTween>(kMember<&LookSteadily<float>>), 4168496479);
}

void Describe(Extensions& w) {
  DescribeBehaviour(w);
  DescribeTimeline(w);
  DescribeStart(w);
  DescribeOptions(w);
  DescribePaths(w);
}

}  // namespace
}  // namespace kr::tweening

namespace kr {

void AddTweenSettingsExtensionRows(Rows& rows) {
  using namespace tweening;
  rows.Add<SettingsExtensions>(Describe);
}

}  // namespace kr
