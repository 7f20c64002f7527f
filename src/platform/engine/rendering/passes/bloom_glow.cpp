#include "platform/engine/rendering/passes/bloom_glow.h"

#include <algorithm>

#include "platform/engine/math/math.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/materials/material.h"

namespace kr {

namespace {

enum BloomPass { kPrefilter, kDownsample, kUpsample };

/// Beyond six halvings a glow spreads no wider on a phone's screen.
constexpr int kMostLevels = 6;

Ref<RenderTexture> HalfOf(const RenderTexture& texture) {
  // The glow is added up from many levels, which eight bits a channel would band.
  return RenderTexture::GetTemporary(texture.width() / 2, texture.height() / 2, 0,
                                     RenderTextureFormat::DefaultHdr);
}

/// The bright parts at half the picture's size, then each level half the one before.
std::vector<Ref<RenderTexture>> Downsample(const Ref<RenderTexture>& picture,
                                           const Ref<Material>& material) {
  std::vector<Ref<RenderTexture>> levels;
  Ref<RenderTexture> source = picture;
  while (std::ssize(levels) < kMostLevels && std::min(source->width(), source->height()) >= 2) {
    levels.push_back(HalfOf(*source));
    Service<Painter>().Blit(source, levels.back(), material,
                            levels.size() == 1 ? kPrefilter : kDownsample);
    source = levels.back();
  }
  return levels;
}

/// From the widest level back to the finest, each with the wider glow of the one below it added
/// at the scatter's strength.
Ref<RenderTexture> Upsample(const std::vector<Ref<RenderTexture>>& levels,
                            const Ref<Material>& material) {
  Ref<RenderTexture> wider = levels.back();
  for (auto level = levels.rbegin() + 1; level != levels.rend(); ++level) {
    const Ref<RenderTexture> blended = RenderTexture::GetTemporary((*level)->descriptor());
    material->SetTexture("_Coarser", wider);
    Service<Painter>().Blit(*level, blended, material, kUpsample);
    RenderTexture::ReleaseTemporary(blended);
    wider = blended;
  }
  material->SetTexture("_Coarser", nullptr);  // Lets the pool have it back.
  return wider;
}

}  // namespace

Ref<RenderTexture> DrawBloomGlow(const Bloom& bloom, const Ref<RenderTexture>& picture) {
  const Ref<Material> material = Material::Shared("Hidden/Bloom");
  material->SetFloat("_Threshold", std::max(bloom.threshold, 0.f));
  material->SetFloat("_Scatter", Math::Clamp01(bloom.scatter));
  const std::vector<Ref<RenderTexture>> levels = Downsample(picture, material);
  if (levels.empty()) return nullptr;
  const Ref<RenderTexture> glow = Upsample(levels, material);
  for (const Ref<RenderTexture>& level : levels) RenderTexture::ReleaseTemporary(level);
  return glow;
}

}  // namespace kr
