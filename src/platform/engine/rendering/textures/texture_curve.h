#pragma once

#include "platform/engine/math/animation_curve.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr {

/// A curve that shaders read as a texture of one row, with the value in its red channel.
class TextureCurve : public Extends<TextureCurve> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Rendering.TextureCurve", Module::Engine);
  static constexpr int kWidth = 128;
  static void Reflect(MemberTable& members);

  /// Bakes the curve if it was marked as changed, or has not been baked.
  Ref<Texture2D> GetTexture();
  void SetDirty() { dirty_ = true; }
  /// Destroys the texture.
  void ReleaseTexture();

  Ref<AnimationCurve> curve = AnimationCurve::Linear(0, 0, 1, 1);
  float zeroValue = 0;     ///< The value of a curve without keys.
  bool loop = false;       ///< Whether the texture repeats.
  Vector2 range = {0, 1};  ///< The times at the texture's two ends.

 private:
  Ref<Texture2D> texture_;
  bool dirty_ = true;
};

}  // namespace kr
