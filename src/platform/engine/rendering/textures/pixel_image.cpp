/*
 * Keeps an image's texels in one array of bytes, row after row and layer after layer, and converts
 * them to and from image files. Get and Set present each format as float colours, which lets
 * Halved, Paste and the encoders work without knowing the format. Decode and Encode both turn the
 * rows over, because files begin at the top and these images at the bottom. Encoding goes through
 * RGBA8, so precision beyond 8 bits is lost.
 */
#include "platform/engine/rendering/textures/pixel_image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <glm/packing.hpp>
#include <memory>

#include "base/checks.h"
#include "base/exception.h"

namespace kr {

namespace {

// The size picks the encoding: one byte is a fraction of 255, two are a half float and four a
// float. A byte of 51 reads as 0.2.
float ReadChannel(const std::byte* at, int size) {
  // Zeroed because a short channel fills just the first bytes, which are the low ones on a
  // little-endian machine.
  uint32_t bits = 0;
  std::memcpy(&bits, at, size);
  if (size == 1) return bits / 255.f;
  return size == 2 ? glm::unpackHalf2x16(bits).x : glm::uintBitsToFloat(bits);
}

void WriteChannel(std::byte* at, int size, float value) {
  const uint32_t bits = size == 1   ? Color32::From({value}).r
                        : size == 2 ? glm::packHalf2x16({value, 0})
                                    : glm::floatBitsToUint(value);
  std::memcpy(at, &bits, size);
}

/// Image files start with their top row.
void CopyUpsideDown(const void* from, void* to, size_t rowBytes, int rows) {
  // Of three rows, 0 comes from 2, 1 from 1 and 2 from 0. The two buffers must not overlap.
  for (int row = 0; row < rows; ++row) {
    std::memcpy(static_cast<std::byte*>(to) + row * rowBytes,
                static_cast<const std::byte*>(from) + (rows - 1 - row) * rowBytes, rowBytes);
  }
}

bool IsPngOrJpeg(std::span<const uint8_t> file) {
  // Four bytes are needed for the comparison below, and the decoder takes the length as an int.
  if (file.size() < 4 || file.size() > INT32_MAX) return false;
  return std::memcmp(file.data(), "\x89PNG", 4) == 0 ||
         std::memcmp(file.data(), "\xFF\xD8", 2) == 0;
}

/// The decoder gathers a PNG's image data into a buffer as long as each chunk says it is before it
/// reads the chunk, so one damaged length would have it ask for gigabytes: every chunk must lie
/// inside the file. A file that simply stops is left to the decoder.
void CheckPngChunks(std::span<const uint8_t> png) {
  constexpr size_t kSignature = 8;
  // A chunk's length, type and checksum lie around its data.
  constexpr size_t kFrame = 12;
  for (size_t at = kSignature; at + kFrame <= png.size();) {
    const uint32_t length = uint32_t{png[at]} << 24 | uint32_t{png[at + 1]} << 16 |
                            uint32_t{png[at + 2]} << 8 | uint32_t{png[at + 3]};
    // The loop's condition keeps this subtraction from wrapping. In a file of 100 bytes the first
    // chunk, at 8, may hold at most 80.
    if (length > png.size() - at - kFrame) {
      throw InvalidDataException("A chunk of the PNG image runs past the end of its file.");
    }
    // What follows the end chunk need not be chunks at all, so it is not checked.
    if (std::memcmp(png.data() + at + 4, "IEND", 4) == 0) return;
    // A header chunk with 13 bytes of data moves this from 8 to 33.
    at += kFrame + length;
  }
}

}  // namespace

void CheckTextureSize(int width, int height, int layers) {
  for (int side : {width, height, layers}) {
    if (side < 1 || side > kMaxTextureSize) {
      throw ArgumentException("A texture cannot have a side of " + std::to_string(side) + ".");
    }
  }
}

PixelImage::PixelImage(PixelFormat format, int width, int height, int layers)
    : format_(format), layout_(LayoutOf(format)), width_(width), height_(height), layers_(layers) {
  CheckTextureSize(width, height, layers);
  if (format == PixelFormat::Depth) throw ArgumentException("Only render textures hold depth.");
  // Widened to 64 bits first, so the product reaches CheckCount without overflowing an int. New
  // texels are all zero bytes.
  bytes_.resize(CheckCount(int64_t{width} * height * layers, layout_.bytes()) * layout_.bytes());
}

PixelImage PixelImage::Decode(std::span<const uint8_t> file) {
  int width = 0;
  int height = 0;
  const auto size = static_cast<int>(file.size());
  // The order matters: the size as an int means something only once IsPngOrJpeg has refused longer
  // files. The dimensions come from the header, so an image too large is refused before it is
  // decoded.
  if (!IsPngOrJpeg(file) || !stbi_info_from_memory(file.data(), size, &width, &height, nullptr) ||
      width > kMaxTextureSize || height > kMaxTextureSize) {
    throw InvalidDataException("The bytes are no PNG or JPEG image of a usable size.");
  }
  if (file[0] == 0x89) CheckPngChunks(file);
  // The 4 asks for four channels whatever the file has, to match Color32. The pointer frees the
  // texels even if making the image throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> texels(
      stbi_load_from_memory(file.data(), size, &width, &height, nullptr, 4), stbi_image_free);
  if (!texels) throw InvalidDataException("The image is damaged.");

  PixelImage image(PixelFormat::RGBA8, width, height);
  CopyUpsideDown(texels.get(), image.bytes_.data(), width * sizeof(Color32), height);
  return image;
}

template <class Write>
std::vector<uint8_t> PixelImage::Encode(Write write) const {
  PixelImage converted(PixelFormat::RGBA8, width_, height_);
  converted.Paste(*this, 0, 0);
  std::vector<std::byte> rows(converted.bytes_.size());
  CopyUpsideDown(converted.bytes_.data(), rows.data(), width_ * sizeof(Color32), height_);

  std::vector<uint8_t> file;
  // Captures nothing, so that it converts to the writer's plain function pointer; the vector comes
  // in as the context. The writer may call it many times, and each piece goes on the end.
  const auto append = [](void* context, void* data, int size) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(context);
    bytes.insert(bytes.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  write(append, &file, rows.data());
  return file;
}

std::vector<uint8_t> PixelImage::EncodePng() const {
  return Encode([&](stbi_write_func* append, void* file, const void* rows) {
    // The final 0 tells the writer that rows follow each other without padding.
    stbi_write_png_to_func(append, file, width_, height_, 4, rows, 0);
  });
}

std::vector<uint8_t> PixelImage::EncodeJpg(int quality) const {
  return Encode([&](stbi_write_func* append, void* file, const void* rows) {
    // A quality of 0 becomes 1, and 250 becomes 100. JPEG has no alpha, so that channel is lost.
    stbi_write_jpg_to_func(append, file, width_, height_, 4, rows, std::clamp(quality, 1, 100));
  });
}

std::vector<uint8_t> PixelImage::EncodeTga() const {
  return Encode([&](stbi_write_func* append, void* file, const void* rows) {
    stbi_write_tga_to_func(append, file, width_, height_, 4, rows);
  });
}

PixelImage PixelImage::Halved() const {
  PixelImage half(format_, std::max(width_ / 2, 1), std::max(height_ / 2, 1), layers_);
  // Usually 2, but 1 for a side that is already 1. A width of 3 gives one texel with a step of 3,
  // which averages all three; a width of 5 gives two with a step of 2, and the last column is left
  // out.
  const int stepX = width_ / half.width_;
  const int stepY = height_ / half.height_;
  for (int layer = 0; layer < layers_; ++layer) {
    for (int y = 0; y < half.height_; ++y) {
      for (int x = 0; x < half.width_; ++x) {
        Vector4 sum;
        for (int dy = 0; dy < stepY; ++dy) {
          for (int dx = 0; dx < stepX; ++dx) {
            sum += Get(x * stepX + dx, y * stepY + dy, layer).ToVector4();
          }
        }
        half.Set(half.IndexOf(x, y, layer), Color::From(sum / static_cast<float>(stepX * stepY)));
      }
    }
  }
  return half;
}

// In layers of 4 by 3, the texel (1, 2) of layer 1 is in row 1 * 3 + 2 = 5, at index 5 * 4 + 1 =
// 21. Each coordinate is checked by itself, or an x of 4 would pass for the start of the next row.
int PixelImage::IndexOf(int x, int y, int layer) const {
  const size_t row = CheckIndex(layer, layers_) * height_ + CheckIndex(y, height_);
  return static_cast<int>(row * width_ + CheckIndex(x, width_));
}

Color PixelImage::Get(int index) const {
  const std::byte* texel = &bytes_[CheckIndex(index, pixelCount()) * layout_.bytes()];
  if (format_ == PixelFormat::Alpha8) return Color::white().WithAlpha(ReadChannel(texel, 1));

  // Channels that the format lacks keep these values, so a texel with two channels reads as (r, g,
  // 0, 1).
  Vector4 channels = {0, 0, 0, 1};
  for (int i = 0; i < layout_.channels; ++i) {
    channels[i] = ReadChannel(texel + i * layout_.channelBytes, layout_.channelBytes);
  }
  return Color::From(channels);
}

void PixelImage::Set(int index, Color color) {
  std::byte* texel = &bytes_[CheckIndex(index, pixelCount()) * layout_.bytes()];
  // The one channel of Alpha8 takes the colour's alpha. Other formats take the colour's channels
  // in order and drop those they have no room for.
  const Vector4 channels = format_ == PixelFormat::Alpha8 ? Vector4{color.a} : color.ToVector4();
  for (int i = 0; i < layout_.channels; ++i) {
    WriteChannel(texel + i * layout_.channelBytes, layout_.channelBytes, channels[i]);
  }
}

void PixelImage::Paste(const PixelImage& source, int x, int y) {
  // Both checks come before the first write, so a source that does not fit leaves this image
  // unchanged.
  CheckRange(x, source.width_, width_);
  CheckRange(y, source.height_, height_);
  const size_t texelBytes = layout_.bytes();
  for (int row = 0; row < source.height_; ++row) {
    const int from = source.IndexOf(0, row);
    const int to = IndexOf(x, y + row);
    if (source.format_ == format_) {
      // An image may be pasted into itself, where the rows can overlap.
      std::memmove(&bytes_[to * texelBytes], &source.bytes_[from * texelBytes],
                   source.width_ * texelBytes);
    } else {
      for (int i = 0; i < source.width_; ++i) Set(to + i, source.Get(from + i));
    }
  }
}

}  // namespace kr
