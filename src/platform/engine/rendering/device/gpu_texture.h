#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/engine/rendering/device/formats.h"

namespace kr {

struct Sampling {
  FilterMode filter = FilterMode::Bilinear;
  TextureWrapMode wrapU = TextureWrapMode::Repeat;
  TextureWrapMode wrapV = TextureWrapMode::Repeat;

  bool operator==(const Sampling&) const = default;
};

/// Texels on the device. Its shape never changes.
class GpuTexture {
 public:
  struct Shape {
    PixelFormat format = PixelFormat::RGBA8;
    int width = 1;
    int height = 1;
    int layers = 1;  ///< A volume's slices, or a cube's six faces.
    TextureDimension dimension = TextureDimension::Flat;
    bool mipmaps = false;

    bool operator==(const Shape&) const = default;
  };

  explicit GpuTexture(const Shape& shape);
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;
  ~GpuTexture();

  const Shape& shape() const { return shape_; }
  unsigned name() const { return name_; }

  /// Replaces every texel: layer after layer, each from its bottom row up.
  void Upload(std::span<const std::byte> texels);
  void GenerateMipmaps();
  void setSampling(const Sampling& sampling);
  void Bind(int unit) const;

  /// Four channels of bytes or of floats, whichever keeps this texture's precision.
  PixelFormat readFormat() const;
  /// Waits for the device. The area must lie inside the texture.
  std::vector<std::byte> Read(const PixelRect& area) const;

 private:
  unsigned target() const;
  void BindForEditing() const;
  void ApplySampling();

  Shape shape_;
  Sampling sampling_;
  unsigned name_ = 0;
};

}  // namespace kr
