/*
 * Lets scripts start tweens on cameras, lights, renderers, materials and transforms, and command
 * the tweens already tied to such an object. Most methods are templates that fix a property, a
 * space, an axis or a property name at compile time and pass the rest on to TweenProperty,
 * RenderShortcuts or TransformShortcuts. The Describe functions take the address of each instance
 * and pair it with its script signature. AddTweenShortcutRows registers two static classes, one
 * for engine objects and one for sprites, which belong to different modules. The functions keep no
 * state between calls; what they set goes into the tween they return.
 */
#include "bindings/tweening/adapters.h"
#include "platform/engine/math/gradient.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/line_renderer.h"
#include "platform/engine/rendering/components/sprite_renderer.h"
#include "platform/engine/rendering/components/trail_renderer.h"
#include "platform/engine/rendering/lighting/light.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/packages/tweening/rendering/render_shortcuts.h"
#include "platform/packages/tweening/shortcuts/property_tweens.h"
#include "platform/packages/tweening/shortcuts/transform_shortcuts.h"

namespace kr::tweening {

namespace {

using Aspect = TransformShortcuts::Aspect;
using Mover = const Ref<Transform>&;
using Render = RenderShortcuts;

/// The tweens that scripts start on engine objects, and the commands for those of one object.
struct Shortcuts {
  static constexpr TypeDecl kType = DeclareStaticClass("Tweening.Shortcuts", Module::Tweening);
};

/// The same for sprites, which belong to the game's own module.
struct SpriteShortcuts {
  static constexpr TypeDecl kType =
      DeclareStaticClass("Tweening.SpriteShortcuts", Module::GameFirstPass);
};

// Set defaults to Get, which suits a data member that is both read and written, such as
// fieldOfView. Where reading and writing are separate, as for aspect and setAspect, both must be
// named.
template <class Target, class V, auto Get, auto Set = Get>
Ref<TweenOf<V>> Property(const Ref<Target>& target, V end, float duration) {
  return TweenProperty<Get, Set>(target, end, duration);
}

// Gives TweenBy a change, not an end colour. The difference is taken from the colour at the time
// of this call: from red 0.2 to an end of 1 the change is 0.8, whatever else alters the colour
// afterwards.
template <class Target>
Ref<SingleTween> BlendColor(const Ref<Target>& target, Color end, float duration) {
  return TweenBy(target, Reader<&Target::color>(target), Writer<&Target::color>(target),
                 end - target->color, duration);
}

// Passes a null tween through unchanged, so the fades below can wrap the result of another
// shortcut without a check of their own.
Ref<ColorTween> AlphaOnly(const Ref<ColorTween>& tween) {
  if (tween) tween->options.alphaOnly = true;
  return tween;
}

// The zeros for red, green and blue are fillers. Only the alphaOnly option keeps the tween from
// heading for black, so it must be set before the tween is handed out.
Ref<ColorTween> FadeSprite(const Ref<SpriteRenderer>& target, float alpha, float duration) {
  return AlphaOnly(
      Property<SpriteRenderer, Color, &SpriteRenderer::color>(target, {0, 0, 0, alpha}, duration));
}

// Keeps the parameter order of Render::MaterialColor, target, end, property, duration, so that Of
// and OfMain can take it as their Shortcut in the same way.
Ref<ColorTween> FadeMaterial(const Ref<Material>& target, float alpha, PropertyId property,
                             float duration) {
  return AlphaOnly(Render::MaterialColor(target, {0, 0, 0, alpha}, property, duration));
}

/// A material shortcut whose property is given by name or by id.
template <class V, auto Shortcut, class Key>
auto Of(const Ref<Material>& target, V end, Key property, float duration) {
  return Shortcut(target, end, property, duration);
}

// Fills in a property name fixed at compile time, so scripts can leave it out. With "_Color",
// TweenColor(target, end, 2) becomes MaterialColor(target, end, "_Color", 2).
template <class V, auto Shortcut, FixedName Name>
auto OfMain(const Ref<Material>& target, V end, float duration) {
  return Shortcut(target, end, std::string_view(Name), duration);
}

// This overload and the next let one Shake template accept either kind of strength. A float of 2
// becomes (2, 2, 2), and a vector passes through as it is.
Vector3 AlongEachAxis(float amount) {
  return Vector3::one() * amount;
}

Vector3 AlongEachAxis(Vector3 amounts) {
  return amounts;
}

/// One strength shakes a camera across its view only.
Ref<SingleTween> ShakeAcrossView(const Ref<Camera>& target, float duration, float strength,
                                 int vibrato, float randomness, bool fadeOut) {
  // The zero keeps the shake off the z axis: a strength of 3 gives {3, 3, 0}. ShakeView differs,
  // as its single strength applies to all three axes.
  return Render::ShakePosition(target, duration, {strength, strength, 0}, vibrato, randomness,
                               fadeOut);
}

Ref<SingleTween> ShakeView(const Ref<Camera>& target, float duration, float strength, int vibrato,
                           float randomness, bool fadeOut) {
  return Render::ShakeRotation(target, duration, AlongEachAxis(strength), vibrato, randomness,
                               fadeOut);
}

/// A transform shortcut with its space chosen; `Args` are the parameters after that.
template <auto Shortcut, Space Where, class... Args>
auto In(Mover target, Args... args) {
  // The space goes second, right after the target. Because the address of In is taken when it is
  // registered, Args cannot be deduced and must be spelled out there, in the order the shortcut
  // expects, including parameters that have defaults in its declaration.
  return Shortcut(target, Where, args...);
}

// Both the space and the axis are template arguments, so each pair becomes a separate function
// with the same parameters. Six of them make up the X, Y and Z methods for world and local
// positions.
template <Space Where, AxisConstraint Axis>
Ref<Vector3Tween> MoveAlong(Mover target, float end, float duration, bool snapping) {
  return TransformShortcuts::MoveAxis(target, Where, Axis, end, duration, snapping);
}

// The None instance is registered as the TweenScale that takes a single number, beside T::Scale,
// which is bound directly. The X, Y and Z instances serve the methods for one axis.
template <AxisConstraint Axis>
Ref<Vector3Tween> ScaleAlong(Mover target, float end, float duration) {
  return TransformShortcuts::ScaleAxis(target, Axis, end, duration);
}

template <Space Where>
Ref<PathTween> FollowWaypoints(Mover target, const Array<Vector3>& waypoints, float duration,
                               PathType type, PathMode mode, int subdivisions,
                               std::optional<Color> gizmoColor) {
  // Each call builds a new Path from the waypoints, so two tweens started from one array do not
  // share a Path. The script order differs from that of the constructor: type and subdivisions go
  // into the Path, while mode goes to FollowPath after the duration. An unset gizmoColor is passed
  // on unset.
  return TransformShortcuts::FollowPath(
      target, Where, New<Path>(type, waypoints, subdivisions, gizmoColor), duration, mode);
}

template <Aspect What>
Ref<SingleTween> Punch(Mover target, Vector3 direction, float duration, int vibrato,
                       float elasticity) {
  return TransformShortcuts::Punch(target, What, direction, duration, vibrato, elasticity);
}

Ref<SingleTween> PunchPosition(Mover target, Vector3 direction, float duration, int vibrato,
                               float elasticity, bool snapping) {
  // Calls TransformShortcuts directly because the Punch template above returns a Ref<SingleTween>,
  // and the snapping option has to be reached through the more specific tween type.
  const auto tween =
      TransformShortcuts::Punch(target, Aspect::Position, direction, duration, vibrato, elasticity);
  tween->options.snapping = snapping;
  return tween;
}

// Strength is float or Vector3, and AlongEachAxis turns either into the vector that
// TransformShortcuts expects. The aspect is fixed at compile time, so position, rotation and scale
// share this body.
template <Aspect What, class Strength>
Ref<SingleTween> Shake(Mover target, float duration, Strength strength, int vibrato,
                       float randomness, bool fadeOut) {
  return TransformShortcuts::Shake(target, What, duration, AlongEachAxis(strength), vibrato,
                                   randomness, fadeOut);
}

template <class Strength>
Ref<SingleTween> ShakePosition(Mover target, float duration, Strength strength, int vibrato,
                               float randomness, bool snapping, bool fadeOut) {
  const auto tween =
      Shake<Aspect::Position>(target, duration, strength, vibrato, randomness, fadeOut);
  // Shake returns the tween as a SingleTween, so it is cast back to VectorArrayTween to reach the
  // options. This relies on position shakes being of that type. Scripts pass snapping before
  // fadeOut, and it is applied here after the tween has been made.
  Cast<VectorArrayTween>(tween)->options.snapping = snapping;
  return tween;
}

void DescribeCameras(Wrap<Shortcuts>& w) {
  // The address of aspect alone would not do for writing, so the setter is named too, as for
  // pixelRect below. The other camera properties in this group use one member for both.
  w.Extension<&Property<Camera, float, &Camera::aspect, &Camera::setAspect>>(
      "TweenAspect(target, end, duration)");
  w.Extension<&Property<Camera, Color, &Camera::backgroundColor>>(
      "TweenColor(target, end, duration)");
  w.Extension<&Property<Camera, float, &Camera::farClipPlane>>(
      "TweenFarClipPlane(target, end, duration)", 279591151);
  w.Extension<&Property<Camera, float, &Camera::fieldOfView>>(
      "TweenFieldOfView(target, end, duration)", 688830501);
  w.Extension<&Property<Camera, float, &Camera::nearClipPlane>>(
      "TweenNearClipPlane(target, end, duration)");
  w.Extension<&Property<Camera, float, &Camera::orthographicSize>>(
      "TweenOrthographicSize(target, end, duration)");
  w.Extension<&Property<Camera, Rect, &Camera::pixelRect, &Camera::setPixelRect>>(
      "TweenPixelRect(target, end, duration)");
  w.Extension<&Property<Camera, Rect, &Camera::rect>>("TweenRect(target, end, duration)");
  // ShakePosition and ShakeRotation each appear twice with the same script text. The first of each
  // pair takes a single strength and expands it, and the second is the function from
  // RenderShortcuts that it calls.
  w.Extension<&ShakeAcrossView>(
      "ShakePosition(target, duration, strength, vibrato, randomness, fadeOut)");
  w.Extension<&Render::ShakePosition>(
      "ShakePosition(target, duration, strength, vibrato, randomness, fadeOut)");
  w.Extension<&ShakeView>(
      "ShakeRotation(target, duration, strength, vibrato, randomness, fadeOut)");
  w.Extension<&Render::ShakeRotation>(
      "ShakeRotation(target, duration, strength, vibrato, randomness, fadeOut)");
}

void DescribeLightsAndRenderers(Wrap<Shortcuts>& w) {
  w.Extension<&Property<Light, Color, &Light::color>>("TweenColor(target, end, duration)");
  w.Extension<&Property<Light, float, &Light::intensity>>("TweenIntensity(target, end, duration)");
  w.Extension<&Property<Light, float, &Light::shadowStrength>>(
      "TweenShadowStrength(target, end, duration)");
  w.Extension<&Render::LineColors>("TweenColors(target, from, to, duration)");

  // Colour and alpha come in three forms: the property left out, given by name, or given by id.
  // TweenFloat and TweenVector have no form without a property, so scripts must say which one they
  // mean.
  w.Extension<&OfMain<Color, &Render::MaterialColor, "_Color">>(
      "TweenColor(target, end, duration)");
  w.Extension<&Of<Color, &Render::MaterialColor, String>>(
      "TweenColor(target, end, property, duration)");
  w.Extension<&Of<Color, &Render::MaterialColor, int>>(
      "TweenColor(target, end, property, duration)");
  w.Extension<&OfMain<float, &FadeMaterial, "_Color">>("TweenAlpha(target, end, duration)");
  w.Extension<&Of<float, &FadeMaterial, String>>("TweenAlpha(target, end, property, duration)");
  w.Extension<&Of<float, &FadeMaterial, int>>("TweenAlpha(target, end, property, duration)");
  w.Extension<&Of<float, &Render::MaterialFloat, String>>(
      "TweenFloat(target, end, property, duration)");
  w.Extension<&Of<float, &Render::MaterialFloat, int>>(
      "TweenFloat(target, end, property, duration)");
  // Texture offset and tiling fall back to "_MainTex" where colours use "_Color", and they are
  // offered by name but not by id.
  w.Extension<&OfMain<Vector2, &Render::TextureOffset, "_MainTex">>(
      "TweenOffset(target, end, duration)");
  w.Extension<&Of<Vector2, &Render::TextureOffset, String>>(
      "TweenOffset(target, end, property, duration)");
  w.Extension<&OfMain<Vector2, &Render::TextureScale, "_MainTex">>(
      "TweenTiling(target, end, duration)");
  w.Extension<&Of<Vector2, &Render::TextureScale, String>>(
      "TweenTiling(target, end, property, duration)");
  w.Extension<&Of<Vector4, &Render::MaterialVector, String>>(
      "TweenVector(target, end, property, duration)");
  w.Extension<&Of<Vector4, &Render::MaterialVector, int>>(
      "TweenVector(target, end, property, duration)");

  w.Extension<&Render::TrailWidths>("TweenWidths(target, startWidth, endWidth, duration)");
  w.Extension<&Property<TrailRenderer, float, &TrailRenderer::time>>(
      "TweenTime(target, end, duration)");
}

void DescribeTransforms(Wrap<Shortcuts>& w) {
  using T = TransformShortcuts;
  // World and Self instances of one shortcut are registered under separate names, the latter with
  // Local in it. The types after the space repeat the script parameters in order: end, duration,
  // snapping.
  w.Extension<&In<&T::Move, Space::World, Vector3, float, bool>>(
      "TweenPosition(target, end, duration, snapping)");
  w.Extension<&MoveAlong<Space::World, AxisConstraint::X>>(
      "TweenPositionX(target, end, duration, snapping)");
  w.Extension<&MoveAlong<Space::World, AxisConstraint::Y>>(
      "TweenPositionY(target, end, duration, snapping)");
  w.Extension<&MoveAlong<Space::World, AxisConstraint::Z>>(
      "TweenPositionZ(target, end, duration, snapping)");
  w.Extension<&In<&T::Move, Space::Self, Vector3, float, bool>>(
      "TweenLocalPosition(target, end, duration, snapping)");
  w.Extension<&MoveAlong<Space::Self, AxisConstraint::X>>(
      "TweenLocalPositionX(target, end, duration, snapping)");
  w.Extension<&MoveAlong<Space::Self, AxisConstraint::Y>>(
      "TweenLocalPositionY(target, end, duration, snapping)");
  w.Extension<&MoveAlong<Space::Self, AxisConstraint::Z>>(
      "TweenLocalPositionZ(target, end, duration, snapping)");
  // Angles are given as a Vector3 and take a RotateMode. The quaternion form below goes through
  // RotateTo instead and has no mode.
  w.Extension<&In<&T::Rotate, Space::World, Vector3, float, RotateMode>>(
      "TweenAngles(target, end, duration, mode)");
  w.Extension<&In<&T::RotateTo, Space::World, Quaternion, float>>(
      "TweenRotation(target, end, duration)");
  w.Extension<&In<&T::Rotate, Space::Self, Vector3, float, RotateMode>>(
      "TweenLocalAngles(target, end, duration, mode)");
  w.Extension<&In<&T::RotateTo, Space::Self, Quaternion, float>>(
      "TweenLocalRotation(target, end, duration)");
  w.Extension<&T::Scale>("TweenScale(target, end, duration)");
  w.Extension<&ScaleAlong<AxisConstraint::None>>("TweenScale(target, end, duration)");
  w.Extension<&ScaleAlong<AxisConstraint::X>>("TweenScaleX(target, end, duration)");
  w.Extension<&ScaleAlong<AxisConstraint::Y>>("TweenScaleY(target, end, duration)");
  w.Extension<&ScaleAlong<AxisConstraint::Z>>("TweenScaleZ(target, end, duration)");
  w.Extension<&T::LookAt>("TurnToFace(target, point, duration, axes, up)");

  // Only the position form has a snapping parameter, so it has its own function, while scale and
  // rotation use the Punch template directly. The shakes below are split in the same way.
  w.Extension<&PunchPosition>(
      "PunchPosition(target, direction, duration, vibrato, elasticity, snapping)");
  w.Extension<&Punch<Aspect::Scale>>(
      "PunchScale(target, direction, duration, vibrato, elasticity)");
  w.Extension<&Punch<Aspect::Rotation>>(
      "PunchRotation(target, direction, duration, vibrato, elasticity)");
  w.Extension<&ShakePosition<float>>(
      "ShakePosition(target, duration, strength, vibrato, randomness, snapping, fadeOut)");
  w.Extension<&ShakePosition<Vector3>>(
      "ShakePosition(target, duration, strength, vibrato, randomness, snapping, fadeOut)");
  w.Extension<&Shake<Aspect::Rotation, float>>(
      "ShakeRotation(target, duration, strength, vibrato, randomness, fadeOut)");
  w.Extension<&Shake<Aspect::Rotation, Vector3>>(
      "ShakeRotation(target, duration, strength, vibrato, randomness, fadeOut)");
  w.Extension<&Shake<Aspect::Scale, float>>(
      "ShakeScale(target, duration, strength, vibrato, randomness, fadeOut)");
  w.Extension<&Shake<Aspect::Scale, Vector3>>(
      "ShakeScale(target, duration, strength, vibrato, randomness, fadeOut)");

  // The type list float, int, float, bool stands for height, jumps, duration and snapping.
  // Swapping height and duration would still compile, so the order here has to be checked by hand
  // against Jump.
  w.Extension<&In<&T::Jump, Space::World, Vector3, float, int, float, bool>>(
      "JumpTo(target, end, height, jumps, duration, snapping)");
  w.Extension<&In<&T::Jump, Space::Self, Vector3, float, int, float, bool>>(
      "JumpToLocal(target, end, height, jumps, duration, snapping)");
  w.Extension<&FollowWaypoints<Space::World>>(
      "FollowPath(target, waypoints, duration, type, mode, subdivisions, gizmoColor)");
  w.Extension<&FollowWaypoints<Space::Self>>(
      "FollowLocalPath(target, waypoints, duration, type, mode, subdivisions, gizmoColor)");
  // Shares its script name with the waypoint form above but takes a finished Path, so type,
  // subdivisions and gizmoColor are not asked for again.
  w.Extension<&In<&T::FollowPath, Space::World, Ref<Path>, float, PathMode>>(
      "FollowPath(target, path, duration, mode)");
  w.Extension<&In<&T::FollowPath, Space::Self, Ref<Path>, float, PathMode>>(
      "FollowLocalPath(target, path, duration, mode)");
}

// The colour methods take the colour to arrive at, and for lights the change is worked out in
// BlendColor. The position, angle and scale methods take the change itself: BlendPosition with (1,
// 0, 0) asks for a move of 1 along x, not a move to that point.
void DescribeBlending(Wrap<Shortcuts>& w) {
  using T = TransformShortcuts;
  w.Extension<&BlendColor<Light>>("BlendColor(target, end, duration)");
  w.Extension<&OfMain<Color, &Render::BlendMaterialColor, "_Color">>(
      "BlendColor(target, end, duration)");
  w.Extension<&Of<Color, &Render::BlendMaterialColor, String>>(
      "BlendColor(target, end, property, duration)");
  w.Extension<&Of<Color, &Render::BlendMaterialColor, int>>(
      "BlendColor(target, end, property, duration)");
  w.Extension<&In<&T::MoveBy, Space::World, Vector3, float, bool>>(
      "BlendPosition(target, offset, duration, snapping)");
  w.Extension<&In<&T::MoveBy, Space::Self, Vector3, float, bool>>(
      "BlendLocalPosition(target, offset, duration, snapping)");
  w.Extension<&In<&T::RotateBy, Space::World, Vector3, float, RotateMode>>(
      "BlendAngles(target, angles, duration, mode)");
  w.Extension<&In<&T::RotateBy, Space::Self, Vector3, float, RotateMode>>(
      "BlendLocalAngles(target, angles, duration, mode)");
  w.Extension<&T::PunchRotationBy>(
      "BlendPunchRotation(target, direction, duration, vibrato, elasticity)");
  w.Extension<&T::ScaleBy>("BlendScale(target, change, duration)");
}

void DescribeControl(Wrap<Shortcuts>& w) {
  // Registers one command twice under the same name, for tweens whose target is a Component and
  // for those whose target is a Material. The name stays a generic parameter so that its Named
  // type reaches Extension intact. The two numbers go to their own rows and are 0 unless given.
  const auto addPair = [&](auto name, auto command, uint32_t ofComponent = 0,
                           uint32_t ofMaterial = 0) {
    w.Extension(name, Broadcast<Component>(command), ofComponent);
    w.Extension(name, Broadcast<Material>(command), ofMaterial);
  };
  // The number in Named counts the script parameters, the target included: 1 for
  // FlipTweens(target), 2 here and 3 for SeekTweens(target, seconds, andPlay). It must change
  // together with the text.
  addPair(Named<2>("CompleteTweens(target, withCallbacks)"), kMember<&Tween::Complete>, 432209991,
          3925781085);
  addPair(Named<2>("KillTweens(target, complete)"), kMember<&Tween::Kill>);
  addPair(Named<1>("FlipTweens(target)"), kMember<&Tween::Flip>);
  addPair(Named<3>("SeekTweens(target, seconds, andPlay)"), kMember<&Tween::GoTo>);
  addPair(Named<1>("PauseTweens(target)"), kMember<&Tween::Pause>);
  addPair(Named<1>("PlayTweens(target)"), kMember<&Tween::Play>);
  addPair(Named<1>("PlayTweensBackwards(target)"), kMember<&Tween::PlayBackwards>);
  addPair(Named<1>("PlayTweensForward(target)"), kMember<&Tween::PlayForward>);
  // Uses the ready-made kRestart, where the other commands in this list bind a member of Tween
  // through kMember.
  addPair(Named<2>("RestartTweens(target, includeDelay)"), kRestart);
  addPair(Named<2>("RewindTweens(target, includeDelay)"), kMember<&Tween::Rewind>);
  addPair(Named<1>("SmoothRewindTweens(target)"), kMember<&Tween::SmoothRewind>);
  addPair(Named<1>("TogglePauseTweens(target)"), kMember<&Tween::TogglePause>);
}

// All groups write to the same Wrap, so methods from different groups can share a script name,
// such as TweenColor for cameras, lights and materials. They are then told apart by the type of
// the target.
void Describe(Wrap<Shortcuts>& w) {
  DescribeCameras(w);
  DescribeLightsAndRenderers(w);
  DescribeTransforms(w);
  w.Extension<&TweenTimeScale>("TweenTimeScale(target, end, duration)");
  DescribeBlending(w);
  DescribeControl(w);
}

// Sprites get their own overload because they form a separate static class in another module. It
// reuses the templates above, so a change to Property or BlendColor affects both classes.
void Describe(Wrap<SpriteShortcuts>& w) {
  w.Extension<&Property<SpriteRenderer, Color, &SpriteRenderer::color>>(
      "TweenColor(target, end, duration)", 1078877155);
  w.Extension<&FadeSprite>("TweenAlpha(target, alpha, duration)", 3817029209);
  w.Extension<&Render::ThroughGradient>("TweenGradient(target, gradient, duration)", 3504221157);
  w.Extension<&BlendColor<SpriteRenderer>>("BlendColor(target, end, duration)", 1194360920);
}

}  // namespace

}  // namespace kr::tweening

namespace kr {

void AddTweenShortcutRows(Rows& rows) {
  using namespace tweening;
  // Both calls name the same overloaded Describe; the type given to Add selects the one whose Wrap
  // matches.
  rows.Add<Shortcuts>(Describe);
  rows.Add<SpriteShortcuts>(Describe);
}

}  // namespace kr
