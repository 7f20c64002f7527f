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
  /// `quality` runs from 1 to 100. JPEG keeps no alpha.
  std::vector<uint8_t> EncodeJpg(int quality) const;
  std::vector<uint8_t> EncodeTga() const;

  /// The next smaller level of detail: each side halved, down to 1, each texel the mean of the
  /// texels that it covers.
  PixelImage Halved() const;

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
  Color Get(int x, int y, int layer) const { return Get(IndexOf(x, y, layer)); }
  void Set(int index, Color color);

  /// Copies all of `source`, converting it, with its bottom left at (x, y).
  void Paste(const PixelImage& source, int x, int y);

 private:
  /// Turns the texels into rows of bytes from the top down and hands them to `write`.
  template <class Write>
  std::vector<uint8_t> Encode(Write write) const;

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
