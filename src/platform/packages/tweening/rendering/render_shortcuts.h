#pragma once

#include "platform/engine/rendering/materials/property_id.h"
#include "platform/packages/tweening/color_pair.h"
#include "platform/packages/tweening/tweens.h"

namespace kr {
class Camera;
class Gradient;
class LineRenderer;
class Material;
class SpriteRenderer;
class TrailRenderer;
}  // namespace kr

namespace kr::tweening {

/// Tweens of cameras, renderers and materials that are more than one plain property, for which
/// there is `TweenProperty`. Each makes its first argument the target, and throws for null.
struct RenderShortcuts {
  /// The strength is measured along the camera's own axes.
  static Ref<SingleTween> ShakePosition(const Ref<Camera>& target, float duration, Vector3 strength,
                                        int vibrato = 10, float randomness = 90,
                                        bool fadeOut = true);
  static Ref<SingleTween> ShakeRotation(const Ref<Camera>& target, float duration, Vector3 strength,
                                        int vibrato = 10, float randomness = 90,
                                        bool fadeOut = true);

  static Ref<SingleTween> LineColors(const Ref<LineRenderer>& target, ColorPair from, ColorPair to,
                                     float duration);
  static Ref<SingleTween> TrailWidths(const Ref<TrailRenderer>& target, float startWidth,
                                      float endWidth, float duration);
  static Ref<TweenSequence> ThroughGradient(const Ref<SpriteRenderer>& target,
                                            const Ref<Gradient>& gradient, float duration);

  /// These warn and give null for a property that the material does not have.
  static Ref<ColorTween> MaterialColor(const Ref<Material>& target, Color end, PropertyId property,
                                       float duration);
  static Ref<FloatTween> MaterialFloat(const Ref<Material>& target, float end, PropertyId property,
                                       float duration);
  static Ref<Vector4Tween> MaterialVector(const Ref<Material>& target, Vector4 end,
                                          PropertyId property, float duration);
  static Ref<Vector2Tween> TextureOffset(const Ref<Material>& target, Vector2 end,
                                         PropertyId property, float duration);
  static Ref<Vector2Tween> TextureScale(const Ref<Material>& target, Vector2 end,
                                        PropertyId property, float duration);
  static Ref<SingleTween> BlendMaterialColor(const Ref<Material>& target, Color end,
                                             PropertyId property, float duration);
};

}  // namespace kr::tweening
