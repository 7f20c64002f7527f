#include "platform/engine/rendering/textures/stored_texture.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/exception.h"
#include "base/members.h"

namespace kr {

StoredTexture::StoredTexture(PixelImage image, TextureDimension dimension, bool mipmaps)
    : image_(std::move(image)), dimension_(dimension), mipmaps_(mipmaps) {}

GpuTexture::Shape StoredTexture::shape() const {
  return {image_.format(), image_.width(), image_.height(), image_.layers(), dimension_, mipmaps_};
}

int StoredTexture::mipmapCount() const {
  if (!mipmaps_) return 1;
  return std::bit_width(static_cast<unsigned>(std::max(image_.width(), image_.height())));
}

std::vector<uint8_t> StoredTexture::GetRawTextureData() const {
  const auto bytes = image_.bytes();
  std::vector<uint8_t> copy(bytes.size());
  std::memcpy(copy.data(), bytes.data(), bytes.size());
  return copy;
}

void StoredTexture::DropReferences() {
  image_ = PixelImage(format(), 1, 1, image_.layers());
  Texture::DropReferences();
}

void StoredTexture::ReflectTexels(MemberTable& members) {
  members.Copied<&StoredTexture::image_>();
  members.Field<&StoredTexture::mipmaps_>("mipmaps");
}

std::vector<Color> StoredTexture::ReadColors(int first, int count) const {
  std::vector<Color> colors(count);
  for (int i = 0; i < count; ++i) colors[i] = image_.Get(first + i);
  return colors;
}

void StoredTexture::WriteColors(int first, int count, std::span<const Color> colors) {
  if (std::ssize(colors) != count) throw ArgumentException("Each texel needs exactly one colour.");
  for (int i = 0; i < count; ++i) image_.Set(first + i, colors[i]);
}

void StoredTexture::Refresh() {
  if (resident_ && !changed_) return;
  if (!resident_ || resident_->shape() != shape())
    resident_ = std::make_unique<GpuTexture>(shape());
  resident_->Upload(image_.bytes());
  changed_ = false;
}

}  // namespace kr
