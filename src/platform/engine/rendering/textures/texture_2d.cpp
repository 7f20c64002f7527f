#include "platform/engine/rendering/textures/texture_2d.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/arithmetic.h"
#include "base/exception.h"
#include "base/service.h"
#include "platform/engine/assets/asset_loader.h"
#include "platform/engine/rendering/loading/asset_readers.h"
#include "platform/engine/rendering/textures/render_texture.h"

namespace kr {

namespace {

const AssetLoader kFileLoaders[] = {
    {".tex", &ReadTextureFile}, {".png", &ReadTextureFile}, {".jpg", &ReadTextureFile}};
const AssetLoader kRecordLoader(&TypeOf<Texture2D>, &ReadTexture);

struct PlainTextures {
  Ref<Texture2D> white;
  Ref<Texture2D> black;
  Ref<Texture2D> gray;
};

/// Makes the texture again if a script has destroyed it.
Ref<Texture2D> Plain(Ref<Texture2D>& texture, const char* name, Color color) {
  if (texture) return texture;
  texture = New<Texture2D>(1, 1);
  texture->setName(name);
  texture->SetPixel(0, 0, color);
  return texture;
}

int Wrapped(int position, int size, TextureWrapMode mode) {
  if (mode == TextureWrapMode::Clamp) return std::clamp(position, 0, size - 1);
  const int period = mode == TextureWrapMode::Mirror ? 2 * size : size;
  const int inPeriod = (position % period + period) % period;
  return inPeriod < size ? inPeriod : period - 1 - inPeriod;
}

}  // namespace

Texture2D::Texture2D(int width, int height, PixelFormat format, bool mipmaps)
    : Texture2D(PixelImage(format, width, height), mipmaps) {}

Texture2D::Texture2D(PixelImage image, bool mipmaps)
    : Extends(std::move(image), TextureDimension::Flat, mipmaps) {}

Ref<Texture2D> Texture2D::whiteTexture() {
  return Plain(Service<PlainTextures>().white, "White", Color::white());
}

Ref<Texture2D> Texture2D::blackTexture() {
  return Plain(Service<PlainTextures>().black, "Black", Color::black());
}

Ref<Texture2D> Texture2D::grayTexture() {
  return Plain(Service<PlainTextures>().gray, "Gray", Color::gray());
}

Color Texture2D::GetPixel(int x, int y) const {
  return image().Get(WrappedIndex(x, y));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  const Vector2 position = {u * width() - 0.5f, v * height() - 0.5f};
  const int x = ToInt(std::floor(position.x));
  const int y = ToInt(std::floor(position.y));
  const auto alongRow = [&](int row) {
    return Color::Lerp(GetPixel(x, row), GetPixel(x + 1, row), position.x - x);
  };
  return Color::Lerp(alongRow(y), alongRow(y + 1), position.y - y);
}

void Texture2D::SetPixel(int x, int y, Color color) {
  image().Set(WrappedIndex(x, y), color);
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
  CheckBlock(x, y, blockWidth, blockHeight);
  std::vector<Color> colors;
  colors.reserve(static_cast<size_t>(blockWidth) * blockHeight);
  for (int row = y; row < y + blockHeight; ++row) {
    for (int column = x; column < x + blockWidth; ++column) {
      colors.push_back(image().Get(image().IndexOf(column, row)));
    }
  }
  return colors;
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight,
                          std::span<const Color> colors) {
  CheckBlock(x, y, blockWidth, blockHeight);
  if (std::ssize(colors) != static_cast<int64_t>(blockWidth) * blockHeight) {
    throw ArgumentException("Each texel needs exactly one colour.");
  }
  auto next = colors.begin();
  for (int row = y; row < y + blockHeight; ++row) {
    for (int column = x; column < x + blockWidth; ++column) {
      image().Set(image().IndexOf(column, row), *next++);
    }
  }
}

std::vector<Color32> Texture2D::GetPixels32() const {
  std::vector<Color32> colors(image().pixelCount());
  for (int i = 0; i < std::ssize(colors); ++i) colors[i] = Color32::From(image().Get(i));
  return colors;
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
  std::vector<Color> converted(colors.size());
  std::ranges::transform(colors, converted.begin(), &Color32::ToColor);
  SetPixels(converted);
}

void Texture2D::SetRawData(std::span<const uint8_t> bytes) {
  if (bytes.size() != image().bytes().size()) {
    throw ArgumentException("The bytes do not fill the texture exactly.");
  }
  std::memcpy(image().bytes().data(), bytes.data(), bytes.size());
}

void Texture2D::Resize(int width, int height) {
  image() = PixelImage(format(), width, height);
  Apply();
}

void Texture2D::Reinitialize(int width, int height, PixelFormat format, bool mipmaps) {
  image() = PixelImage(format, width, height);
  setMipmaps(mipmaps);
  Apply();
}

void Texture2D::ReadPixels(Rect area, int x, int y) {
  const Ref<RenderTexture> source = RenderTexture::OrScreen(RenderTexture::active());
  const PixelRect whole = {ToInt(area.x), ToInt(area.y), ToInt(area.width), ToInt(area.height)};
  image().Paste(source->Read(whole), x, y);
}

bool Texture2D::LoadImage(std::span<const uint8_t> file) {
  try {
    image() = PixelImage::Decode(file);
  } catch (const InvalidDataException&) {
    return false;
  }
  Apply();
  return true;
}

void Texture2D::CheckBlock(int x, int y, int blockWidth, int blockHeight) const {
  const bool inside = x >= 0 && y >= 0 && blockWidth >= 0 && blockHeight >= 0 &&
                      blockWidth <= width() - x && blockHeight <= height() - y;
  if (!inside) throw ArgumentException("The block does not lie inside the texture.");
}

int Texture2D::WrappedIndex(int x, int y) const {
  return image().IndexOf(Wrapped(x, width(), wrapModeU()), Wrapped(y, height(), wrapModeV()));
}

}  // namespace kr
