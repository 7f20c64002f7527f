/*
 * Holds what textures have in common: sampling settings, size accounting and the path to the
 * device. Resident() is the way to the device texture: it has the subclass's Refresh make or
 * refill `resident_`, then hands over the current sampling settings. The memory totals walk the
 * live textures and add up storageBytes(), which is worked out from shape() alone.
 */
#include "platform/engine/rendering/textures/texture.h"

#include <algorithm>
#include <bit>

#include "base/members.h"
#include "base/service.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"

namespace kr {

namespace {

/// Adds each live texture's answer.
template <class Measure>
int64_t SumOverTextures(Measure measure) {
  int64_t sum = 0;
  for (const Ref<EngineObject>& object : EngineObject::AllOfType(TypeOf<Texture>())) {
    sum += measure(static_cast<const Texture&>(*object));
  }
  return sum;
}

}  // namespace

void Texture::Reflect(MemberTable& members) {
  members.Field<&Texture::filterMode_>("filterMode");
  members.Field<&Texture::wrapModeU_>("wrapModeU");
  members.Field<&Texture::wrapModeV_>("wrapModeV");
  members.Field<&Texture::wrapModeW_>("wrapModeW");
  members.Field<&Texture::anisoLevel_>("anisoLevel");
  members.Field<&Texture::mipMapBias_>("mipMapBias");
}

void Texture::setAnisoLevel(int level) {
  // Levels out of range are pulled in, not refused: 20 becomes 16 and -1 becomes 0.
  anisoLevel_ = std::clamp(level, 0, 16);
}

int Texture::mipmapCount() const {
  const GpuTexture::Shape shape = this->shape();
  if (!shape.mipmaps) return 1;
  // Counts the halvings of the longer side down to 1, plus the full size: 256 by 64 gives
  // bit_width(256) = 9 levels, from 256 down to 1.
  return std::bit_width(static_cast<unsigned>(std::max(shape.width, shape.height)));
}

int64_t Texture::storageBytes() const {
  const GpuTexture::Shape shape = this->shape();
  const int64_t texelBytes = LayoutOf(shape.format).bytes();
  int64_t bytes = 0;
  int64_t width = shape.width;
  int64_t height = shape.height;
  // A volume's layers are its depth and halve with each level, while other layers are separate
  // faces that are present in full at each level. A flat 4 by 4 texture with mipmaps takes 16 + 4
  // + 1 = 21 texels.
  int64_t depth = shape.dimension == TextureDimension::Volume ? shape.layers : 1;
  const int64_t faces = shape.dimension == TextureDimension::Volume ? 1 : shape.layers;
  for (int level = 0; level < mipmapCount(); ++level) {
    bytes += width * height * depth * faces * texelBytes;
    width = std::max<int64_t>(width / 2, 1);
    height = std::max<int64_t>(height / 2, 1);
    depth = std::max<int64_t>(depth / 2, 1);
  }
  return bytes;
}

// The texture-wide settings are those of the current quality level.

AnisotropicFiltering Texture::anisotropicFiltering() {
  return QualitySettings::current().anisotropicFiltering;
}

void Texture::setAnisotropicFiltering(AnisotropicFiltering filtering) {
  QualitySettings::current().anisotropicFiltering = filtering;
}

int Texture::masterTextureLimit() {
  return QualitySettings::current().globalTextureMipmapLimit;
}

void Texture::setMasterTextureLimit(int limit) {
  QualitySettings::setGlobalTextureMipmapLimit(limit);
}

int64_t Texture::currentTextureMemory() {
  return SumOverTextures(
      [](const Texture& texture) { return texture.isResident() ? texture.storageBytes() : 0; });
}

int64_t Texture::totalTextureMemory() {
  return SumOverTextures([](const Texture& texture) { return texture.storageBytes(); });
}

int Texture::nonStreamingTextureCount() {
  return static_cast<int>(SumOverTextures([](const Texture&) { return 1; }));
}

GpuTexture& Texture::Resident() {
  // Must come before Refresh, which could otherwise make device storage for a destroyed texture.
  RequireAlive();
  Refresh();
  // Set on each call, so a changed filter or wrap mode takes effect without an Apply. Refresh must
  // have left `resident_` non-null.
  resident_->setSampling({filterMode_, wrapModeU_, wrapModeV_});
  return *resident_;
}

void Texture::DropReferences() {
  resident_.reset();
  Super::DropReferences();
}

}  // namespace kr
