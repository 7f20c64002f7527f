#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/rendering/device/formats.h"

namespace kr {

/// Texels in memory: layer after layer, each from its bottom row up. Every position is checked.
class PixelImage {
 public:
  /// Starts as zeros. Throws an argument exception for a size that no texture can have.
  PixelImage(PixelFormat format, int width, int height, int layers = 1);

  /// Reads PNG or JPEG. Throws an invalid-data exception for anything else.
  static PixelImage Decode(std::span<const uint8_t> file);
  std::vector<uint8_t> EncodePng() const;

  PixelFormat format() const { return format_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int layers() const { return layers_; }
  int pixelCount() const { return width_ * height_ * layers_; }

  std::span<std::byte> bytes() { return bytes_; }
  std::span<const std::byte> bytes() const { return bytes_; }

  int IndexOf(int x, int y, int layer = 0) const;
  /// Channels that the format lacks read as a shader would see them.
  Color Get(int index) const;
  void Set(int index, Color color);

  /// Copies all of `source`, converting it, with its bottom left at (x, y).
  void Paste(const PixelImage& source, int x, int y);

 private:
  PixelFormat format_;
  PixelLayout layout_;
  int width_;
  int height_;
  int layers_;
  std::vector<std::byte> bytes_;
};

/// Throws an argument exception unless each side is from 1 to `kMaxTextureSize`.
void CheckTextureSize(int width, int height, int layers = 1);

}  // namespace kr
