/*
 * Translates a page's packer settings into the engine's and sets them on a texture, with the two
 * wrap directions handled separately.
 */
#include "platform/packages/skeletal/atlas/page_sampling.h"

namespace kr::skeletal {

FilterMode SamplingFilterOf(PageFilter minification, PageFilter magnification) {
  // This test comes first, so Nearest magnification gives Point even with MipMapLinearLinear
  // minification.
  if (magnification == PageFilter::Nearest) return FilterMode::Point;
  switch (minification) {
    case PageFilter::MipMap:
    case PageFilter::MipMapNearestLinear:
    case PageFilter::MipMapLinearLinear:
      return FilterMode::Trilinear;
    // MipMapNearestNearest and MipMapLinearNearest also end here, since they read a single mipmap
    // level.
    default:
      return FilterMode::Bilinear;
  }
}

std::optional<TextureWrapMode> SamplingWrapOf(PageWrap wrap) {
  switch (wrap) {
    case PageWrap::MirroredRepeat:
      return TextureWrapMode::Mirror;
    case PageWrap::ClampToEdge:
      return TextureWrapMode::Clamp;
    case PageWrap::Repeat:
      return TextureWrapMode::Repeat;
  }
  // Reached only by a number outside the enum, such as one cast from an integer.
  return std::nullopt;
}

void ApplySampling(const AtlasPage& page, Texture& texture) {
  texture.setFilterMode(SamplingFilterOf(page.minificationFilter, page.magnificationFilter));
  if (const auto wrap = SamplingWrapOf(page.horizontalWrap)) texture.setWrapModeU(*wrap);
  if (const auto wrap = SamplingWrapOf(page.verticalWrap)) texture.setWrapModeV(*wrap);
}

}  // namespace kr::skeletal
