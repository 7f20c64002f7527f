#pragma once

#include "platform/engine/rendering/textures/pixel_image.h"
#include "platform/engine/rendering/textures/texture.h"

namespace kr {

/// A texture whose texels are kept in memory, where they can be read and changed.
class StoredTexture : public Texture {
 public:
  StoredTexture(PixelImage image, TextureDimension dimension, bool mipmaps);

  GpuTexture::Shape shape() const override;
  PixelFormat format() const { return image_.format(); }

  PixelImage& image() { return image_; }
  const PixelImage& image() const { return image_; }

  /// Makes later draws show the texels' changes. The device always makes the smaller levels from
  /// the full size, so `updateMipmaps` cannot leave them as they were. Once a texture is made
  /// unreadable, scripts can no longer reach its texels.
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

  bool isReadable() const override { return readable_; }
  /// A copy of the texels as they are kept, in the texture's format.
  std::vector<uint8_t> GetRawTextureData() const;

 protected:
  void DropReferences() override;

  /// Lets instantiation copy the texels.
  static void ReflectTexels(MemberTable& members);

  /// Takes new texels in place of all of them, which makes an unreadable texture readable again.
  void Replace(PixelImage image) {
    image_ = std::move(image);
    readable_ = true;
  }
  bool hasMipmaps() const { return mipmaps_; }
  void setMipmaps(bool mipmaps) { mipmaps_ = mipmaps; }

  /// The texels, for members that scripts call: throws once the texture is unreadable.
  PixelImage& texels();
  const PixelImage& texels() const;
  /// Throws unless `level` is one of the texture's levels. Only the full size is kept in memory;
  /// the smaller levels are made on the device, so they are not `writable`.
  void CheckLevel(int level, bool writable = false) const;

  /// Copies `count` bytes of `bytes` from `start` on over the texel bytes from `offset` on; more
  /// bytes are ignored, fewer refused.
  void WriteBytes(std::span<const uint8_t> bytes, int start, size_t offset, size_t count);

  std::vector<Color> ReadColors(int first, int count) const;
  /// Throws unless there are exactly `count` colours.
  void WriteColors(int first, int count, std::span<const Color> colors);

 private:
  void Refresh() override;

  PixelImage image_;
  TextureDimension dimension_;
  bool mipmaps_;
  bool changed_ = true;
  bool readable_ = true;
};

}  // namespace kr
