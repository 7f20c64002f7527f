#include "platform/engine/rendering/passes/post_process_pass.h"

#include <algorithm>

#include "platform/engine/math/math.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/passes/bloom_glow.h"
#include "platform/engine/rendering/passes/tilt_shift_blur.h"
#include "platform/engine/rendering/volumes/volume.h"

namespace kr {

namespace {

/// The effects in force that change the picture; each is null where none does.
struct Effects {
  /// Of all the effects, or of the distortion alone.
  static Effects InForce(bool all);

  /// Whether the picture's colours are drawn again, in one pass.
  bool recolors() const { return distorts || bloom || grayscale || vignette; }

  bool distorts = false;
  Ref<Bloom> bloom;
  Ref<Grayscale> grayscale;
  Ref<Vignette> vignette;
  Ref<TiltShift> tiltShift;
};

Effects Effects::InForce(bool all) {
  Effects effects = {.distorts = Shader::IsKeywordEnabled("_FX_DISTORTION")};
  if (!all) return effects;
  // An effect at its neutral settings is left out, so that it costs nothing.
  effects.bloom = Volume::EffectInForce<Bloom>();
  if (effects.bloom && !(effects.bloom->intensity > 0)) effects.bloom = nullptr;
  effects.grayscale = Volume::EffectInForce<Grayscale>();
  if (effects.grayscale && effects.grayscale->weight() == 0) effects.grayscale = nullptr;
  effects.vignette = Volume::EffectInForce<Vignette>();
  if (effects.vignette && !(effects.vignette->intensity > 0)) effects.vignette = nullptr;
  effects.tiltShift = Volume::EffectInForce<TiltShift>();
  return effects;
}

void SetBloom(Material& material, const Bloom* bloom, const Ref<RenderTexture>& picture) {
  const Ref<RenderTexture> glow = bloom ? DrawBloomGlow(*bloom, picture) : nullptr;
  material.SetKeyword("_BLOOM", glow != nullptr);
  material.SetTexture("_BloomTex", glow);
  if (glow) material.SetColor("_BloomTint", bloom->tint * bloom->intensity);
}

void SetVignette(Material& material, const Vignette* vignette, const Ref<RenderTexture>& picture) {
  // A vignette of no intensity shades nothing, at any smoothness the shader can take.
  if (!vignette) return material.SetVector("_VignetteShape", {0, 0, 0, 1});
  const float aspect = picture ? static_cast<float>(picture->width()) /
                                     static_cast<float>(std::max(picture->height(), 1))
                               : 1;
  material.SetFloat("_VignetteAspect", aspect);
  material.SetColor("_VignetteColor", vignette->color);
  material.SetVector("_VignetteShape",
                     {vignette->center.x, vignette->center.y, Math::Clamp01(vignette->intensity),
                      std::clamp(vignette->smoothness, 0.01f, 1.f)});
}

/// Draws the picture again, shifted, with its glow, greyed and shaded as the effects say.
void Recolor(const Effects& effects, const Ref<RenderTexture>& picture) {
  const Ref<Material> material = Material::Shared("Hidden/PostProcess");
  SetBloom(*material, effects.bloom.get(), picture);
  material->SetFloat("_GrayscaleWeight", effects.grayscale ? effects.grayscale->weight() : 0);
  SetVignette(*material, effects.vignette.get(), picture);
  Service<Painter>().Blit(picture, picture, material, 0);
  material->SetTexture("_BloomTex", nullptr);  // Lets the pool have it back.
}

}  // namespace

void PostProcessPass::Execute(RenderContext, RenderingData&) {
  Effects effects = Effects::InForce(endsStack_);
  effects.distorts = effects.distorts && distorts_;
  const Ref<RenderTexture> picture = Service<Painter>().colorTarget();
  const bool blursLast = effects.tiltShift && effects.tiltShift->deferred;
  if (effects.tiltShift && !blursLast) DrawTiltShift(*effects.tiltShift, picture);
  if (effects.recolors()) Recolor(effects, picture);
  if (blursLast) DrawTiltShift(*effects.tiltShift, picture);
}

}  // namespace kr
