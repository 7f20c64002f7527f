/*
 * Builds tweens for cameras, line, trail and sprite renderers, and materials. Camera shakes are
 * borrowed from TransformShortcuts and then given the camera as their target. The renderer tweens
 * write through lambdas that hold the renderer, and the material tweens first check that the
 * property exists. Most material tweens move to an absolute end through TweenMaterial, while
 * BlendMaterialColor only adds its share, so that it can run beside others.
 */
#include "platform/packages/tweening/rendering/render_shortcuts.h"

#include "platform/engine/math/gradient.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/line_renderer.h"
#include "platform/engine/rendering/components/sprite_renderer.h"
#include "platform/engine/rendering/components/trail_renderer.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/packages/tweening/shortcuts/property_tweens.h"
#include "platform/packages/tweening/shortcuts/transform_shortcuts.h"
#include "platform/packages/tweening/tween_log.h"

namespace kr::tweening {

namespace {

using Aspect = TransformShortcuts::Aspect;

bool Has(const Material& material, PropertyId property) {
  if (material.HasProperty(property)) return true;
  // An id without a known name can only be reported by its number.
  if (property.name().empty())
    TweenLog::MissingPropertyId(property.value);
  else
    TweenLog::MissingProperty(property.name());
  return false;
}

// Get and Set are the Material members that take the property as their first argument, fixed at
// compile time. One body thus serves colors, floats, vectors and texture placement, and V decides
// which kind of tween comes back.
template <auto Get, auto Set, class V>
Ref<TweenOf<V>> TweenMaterial(const Ref<Material>& target, V end, PropertyId property,
                              float duration) {
  // The check comes before any tween is made, so a missing property leaves nothing running, and
  // callers must be ready for null.
  if (!Has(*target, property)) return nullptr;
  const auto get = [=] { return ((*target).*Get)(property); };
  const auto set = [=](V value) { ((*target).*Set)(property, value); };
  return Targeting(target, Tweens::To(get, set, end, duration));
}

}  // namespace

Ref<SingleTween> RenderShortcuts::ShakePosition(const Ref<Camera>& target, float duration,
                                                Vector3 strength, int vibrato, float randomness,
                                                bool fadeOut) {
  const Ref<Transform> transform = target->transform();
  const auto tween = TransformShortcuts::Shake(transform, Aspect::Position, duration, strength,
                                               vibrato, randomness, fadeOut);
  // Shake works on the local position, which is measured along the parent's axes, so each offset
  // is turned from the camera's axes into those. The array plugin's ComputeChange derives the legs
  // from endValue, so this must happen before it runs. The rotation is the one at the time of this
  // call; turning the camera later does not redirect the shake.
  for (Vector3& offset : tween->endValue.span()) offset = transform->localRotation() * offset;
  // Shake has made the transform the target; this replaces it with the camera, so the tween is
  // found under the object the caller passed.
  return Targeting(target, tween);
}

Ref<SingleTween> RenderShortcuts::ShakeRotation(const Ref<Camera>& target, float duration,
                                                Vector3 strength, int vibrato, float randomness,
                                                bool fadeOut) {
  // The offsets need no turning here, unlike in ShakePosition, because the strength applies
  // directly to the local Euler angles.
  return Targeting(
      target, TransformShortcuts::Shake(target->transform(), Aspect::Rotation, duration, strength,
                                        vibrato, randomness, fadeOut));
}

Ref<SingleTween> RenderShortcuts::LineColors(const Ref<LineRenderer>& target, ColorPair from,
                                             ColorPair to, float duration) {
  // The lambda touches the renderer only when the tween steps, so an unusable target is refused
  // here, at the call.
  target->RequireAlive();
  const auto paint = [=](float t) {
    // The line's present colors are never read: t = 0 paints `from` and t = 1 paints `to`. Nothing
    // here clamps t, so a value of 1.1 goes a tenth of the way beyond `to`.
    const ColorPair colors = from + (to - from) * t;
    target->startColor = colors.start;
    target->endColor = colors.end;
  };
  return Targeting(target, Tweens::Between(paint, 0, 1, duration));
}

Ref<SingleTween> RenderShortcuts::TrailWidths(const Ref<TrailRenderer>& target, float startWidth,
                                              float endWidth, float duration) {
  target->RequireAlive();
  // Both widths travel as one vector, so a single tween with a single ease keeps them in step.
  // They start from the trail's current widths, unlike LineColors, which is given its start.
  const auto get = [target] { return Vector2{target->startWidth, target->endWidth}; };
  const auto set = [target](Vector2 widths) {
    target->startWidth = widths.x;
    target->endWidth = widths.y;
  };
  return Targeting(target, Tweens::To(get, set, Vector2{startWidth, endWidth}, duration));
}

Ref<TweenSequence> RenderShortcuts::ThroughGradient(const Ref<SpriteRenderer>& target,
                                                    const Ref<Gradient>& gradient, float duration) {
  target->RequireAlive();
  // Without this check a null gradient would come to light only when the lambda first evaluates
  // it.
  if (!gradient) ThrowArgumentNull("gradient");
  const auto paint =
      Tweens::Between([=](float t) { target->color = gradient->Evaluate(t); }, 0, 1, duration);
  // Here t is the position in the gradient. Linear easing keeps the gradient's own spacing in
  // time: over 2 seconds, the color at 0.25 is reached after 0.5 seconds.
  paint->ease = Ease::Linear;
  const Ref<TweenSequence> sequence = Tweens::Sequence();
  sequence->Append(paint);
  // The target goes on the sequence, which is what the caller receives and controls, not on the
  // tween inside it.
  return Targeting(target, sequence);
}

Ref<ColorTween> RenderShortcuts::MaterialColor(const Ref<Material>& target, Color end,
                                               PropertyId property, float duration) {
  return TweenMaterial<&Material::GetColor, &Material::SetColor>(target, end, property, duration);
}

Ref<FloatTween> RenderShortcuts::MaterialFloat(const Ref<Material>& target, float end,
                                               PropertyId property, float duration) {
  return TweenMaterial<&Material::GetFloat, &Material::SetFloat>(target, end, property, duration);
}

Ref<Vector4Tween> RenderShortcuts::MaterialVector(const Ref<Material>& target, Vector4 end,
                                                  PropertyId property, float duration) {
  return TweenMaterial<&Material::GetVector, &Material::SetVector>(target, end, property, duration);
}

// The property is that of the texture itself; what moves is the offset stored with it.
// TextureScale works the same way.
Ref<Vector2Tween> RenderShortcuts::TextureOffset(const Ref<Material>& target, Vector2 end,
                                                 PropertyId property, float duration) {
  return TweenMaterial<&Material::GetTextureOffset, &Material::SetTextureOffset>(
      target, end, property, duration);
}

Ref<Vector2Tween> RenderShortcuts::TextureScale(const Ref<Material>& target, Vector2 end,
                                                PropertyId property, float duration) {
  return TweenMaterial<&Material::GetTextureScale, &Material::SetTextureScale>(target, end,
                                                                               property, duration);
}

Ref<SingleTween> RenderShortcuts::BlendMaterialColor(const Ref<Material>& target, Color end,
                                                     PropertyId property, float duration) {
  if (!Has(*target, property)) return nullptr;
  const auto get = [=] { return target->GetColor(property); };
  const auto set = [=](Color color) { target->SetColor(property, color); };
  // The difference is taken now, not when the tween starts. From 0.2 to an end of 0.8 the tween
  // adds 0.6 in all, so if something else adds 0.1 meanwhile, the channel finishes at 0.9. The end
  // is therefore exact only when nothing else changes the color.
  return TweenBy(target, get, set, end - get(), duration);
}

}  // namespace kr::tweening
