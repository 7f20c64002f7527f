/*
 * Keeps a texture's texels in memory and uploads them when a draw needs them. Edits stay in memory
 * until Apply sets `changed_`; the next Refresh, run by Texture::Resident, then uploads the whole
 * image. `readable_` guards texels() and the members built on it, while Refresh reads `image_`
 * directly, so an unreadable texture can still be drawn.
 */
#include "platform/engine/rendering/textures/stored_texture.h"

#include <algorithm>
#include <cstring>

#include "base/checks.h"
#include "base/exception.h"
#include "base/members.h"

namespace kr {

StoredTexture::StoredTexture(PixelImage image, TextureDimension dimension, bool mipmaps)
    : image_(std::move(image)), dimension_(dimension), mipmaps_(mipmaps) {}

GpuTexture::Shape StoredTexture::shape() const {
  return {image_.format(), image_.width(), image_.height(), image_.layers(), dimension_, mipmaps_};
}

void StoredTexture::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
  changed_ = true;
  IncrementUpdateCount();
  if (makeNoLongerReadable) readable_ = false;
}

PixelImage& StoredTexture::texels() {
  if (!readable_) throw InvalidOperationException("The texture's texels are not readable.");
  return image_;
}

const PixelImage& StoredTexture::texels() const {
  return const_cast<StoredTexture*>(this)->texels();
}

void StoredTexture::CheckLevel(int level, bool writable) const {
  CheckIndex(level, mipmapCount());
  if (writable && level > 0) {
    throw NotSupportedException("Only the full-size level is kept; the device makes the others.");
  }
}

std::vector<uint8_t> StoredTexture::GetRawTextureData() const {
  const auto bytes = texels().bytes();
  std::vector<uint8_t> copy(bytes.size());
  std::memcpy(copy.data(), bytes.data(), bytes.size());
  return copy;
}

void StoredTexture::DropReferences() {
  // Frees the large image but leaves one texel per layer in the same format, so shape() and
  // format() still have an image to ask.
  image_ = PixelImage(format(), 1, 1, image_.layers());
  Texture::DropReferences();
}

void StoredTexture::ReflectTexels(MemberTable& members) {
  members.Copied<&StoredTexture::image_>();
  members.Field<&StoredTexture::mipmaps_>("mipmaps");
}

void StoredTexture::WriteBytes(std::span<const uint8_t> bytes, int start, size_t offset,
                               size_t count) {
  const std::span<std::byte> texels = this->texels().bytes();
  // The sign is tested first because a negative start would become a huge size_t, and the
  // subtraction comes after the size test so that it cannot wrap. With 10 bytes, start 8 and count
  // 4, the 2 bytes left are too few and the call throws.
  if (start < 0 || bytes.size() < static_cast<size_t>(start) || bytes.size() - start < count) {
    throw ArgumentException("The bytes from the start do not fill the level.");
  }
  CheckRange(static_cast<int64_t>(offset), static_cast<int64_t>(count), texels.size());
  std::memcpy(texels.data() + offset, bytes.data() + start, count);
}

std::vector<Color> StoredTexture::ReadColors(int first, int count) const {
  std::vector<Color> colors(count);
  for (int i = 0; i < count; ++i) colors[i] = texels().Get(first + i);
  return colors;
}

void StoredTexture::WriteColors(int first, int count, std::span<const Color> colors) {
  if (std::ssize(colors) != count) throw ArgumentException("Each texel needs exactly one colour.");
  PixelImage& image = texels();
  for (int i = 0; i < count; ++i) image.Set(first + i, colors[i]);
}

void StoredTexture::Refresh() {
  if (resident_ && !changed_) return;
  // Device storage is kept while the shape stays the same and refilled in place; a new size,
  // format or mipmap setting needs a new GpuTexture.
  if (!resident_ || resident_->shape() != shape())
    resident_ = std::make_unique<GpuTexture>(shape());
  resident_->Upload(image_.bytes());
  changed_ = false;
}

}  // namespace kr
