/*
 * Gives access to a flat texture's texels by pixel, by block, as bytes or as a whole image. Reads
 * that name a level go through Level, which hands out the stored image or halves it down; writes
 * take the full size and change memory alone. Once the texture has been uploaded, draws see such
 * writes only after Apply, which Resize, LoadImage and PackTextures call themselves after Replace
 * has swapped in a new image. Single pixels wrap by the texture's wrap modes, while blocks must
 * lie inside.
 */
#include "platform/engine/rendering/textures/texture_2d.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "base/arithmetic.h"
#include "base/exception.h"
#include "base/service.h"
#include "platform/engine/assets/asset_loader.h"
#include "platform/engine/rendering/loading/asset_readers.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/rendering/textures/texture_packing.h"

namespace kr {

namespace {

const AssetLoader kFileLoaders[] = {
    {".tex", &ReadTextureFile}, {".png", &ReadTextureFile}, {".jpg", &ReadTextureFile}};
const AssetLoader kRecordLoader(&TypeOf<Texture2D>, &ReadTexture);

// Held by the service and shared by all callers, so a script that paints on one of these changes
// it for everyone. Plain fills each slot on its first request.
struct PlainTextures {
  Ref<Texture2D> white;
  Ref<Texture2D> black;
  Ref<Texture2D> gray;
  Ref<Texture2D> normal;
  Ref<Texture2D> red;
};

/// Makes the texture again if a script has destroyed it.
Ref<Texture2D> Plain(Ref<Texture2D>& texture, const char* name, Color color) {
  if (texture) return texture;
  texture = New<Texture2D>(1, 1);
  texture->setName(name);
  // No Apply is needed, because a new texture counts as changed until its first upload.
  texture->SetPixel(0, 0, color);
  return texture;
}

/// The whole texel below `position`, moved by whole periods of the wrap mode into the texture's
/// reach, so that a step to its neighbour cannot overflow.
int NearPeriod(float position, int size, TextureWrapMode mode) {
  const double below = std::floor(position);
  // From -1 to `size` is enough: a position beyond either edge and its neighbour then clamp to the
  // same edge texel.
  if (mode == TextureWrapMode::Clamp) return static_cast<int>(std::clamp<double>(below, -1, size));
  // Two sizes are a whole number of periods for repeating and mirroring alike. With size 4, texel
  // 21 becomes 5, which both modes map to the same texel as 21. The result keeps the sign of
  // `below`, and Wrapped copes with negatives.
  return static_cast<int>(std::fmod(below, 2.0 * size));
}

int Wrapped(int position, int size, TextureWrapMode mode) {
  if (mode == TextureWrapMode::Clamp) return std::clamp(position, 0, size - 1);
  const int period = mode == TextureWrapMode::Mirror ? 2 * size : size;
  // The remainder of a negative number is negative in C++, so a period is added and the remainder
  // taken again. With size 4, repeating turns -1 into 3.
  const int inPeriod = (position % period + period) % period;
  // The second half of a mirrored period runs backwards: with size 4 the period is 8, so 4 maps to
  // 3, 5 to 2 and -1, which is 7 in the period, to 0. When repeating, the first branch is always
  // taken.
  return inPeriod < size ? inPeriod : period - 1 - inPeriod;
}

}  // namespace

Texture2D::Texture2D(int width, int height, PixelFormat format, bool mipmaps, bool linear)
    : Texture2D(PixelImage(format, width, height), mipmaps) {
  linear_ = linear;
}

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

Ref<Texture2D> Texture2D::redTexture() {
  return Plain(Service<PlainTextures>().red, "Red", Color::red());
}

Ref<Texture2D> Texture2D::normalTexture() {
  // Normal maps store each axis halved and raised by 0.5, so this colour is the direction (0, 0,
  // 1), straight out of the surface.
  return Plain(Service<PlainTextures>().normal, "Normal", {0.5f, 0.5f, 1, 1});
}

// The result refers either to the stored image or to `smaller`, so the caller must keep `smaller`
// alive as long as it uses the result. Smaller levels are not cached: each call halves again from
// the full size, twice for level 2, which makes pixel-by-pixel reads of them costly.
const PixelImage& Texture2D::Level(int level, std::optional<PixelImage>& smaller) const {
  CheckLevel(level);
  if (level == 0) return texels();
  smaller = texels().Halved();
  for (int i = 1; i < level; ++i) smaller = smaller->Halved();
  return *smaller;
}

Color Texture2D::GetPixel(int x, int y, int level) const {
  std::optional<PixelImage> smaller;
  const PixelImage& image = Level(level, smaller);
  return image.Get(WrappedIndex(image, x, y));
}

Color Texture2D::GetPixelBilinear(float u, float v, int level) const {
  std::optional<PixelImage> smaller;
  const PixelImage& source = Level(level, smaller);
  // Texel centres lie at half positions, hence the shift. In a row of 4, u = 0.375 gives exactly
  // 1, the centre of texel 1, and u = 0.5 gives 1.5, an even mix of texels 1 and 2.
  const Vector2 position = {u * source.width() - 0.5f, v * source.height() - 0.5f};
  // Converting an infinite or NaN position to int is undefined, so this must come before
  // NearPeriod.
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) return Color::clear();
  const int x = NearPeriod(position.x, source.width(), wrapModeU());
  const int y = NearPeriod(position.y, source.height(), wrapModeV());
  const auto at = [&](int column, int row) {
    return source.Get(WrappedIndex(source, column, row));
  };
  // The weight comes from the unwrapped position, which is right because NearPeriod moves by whole
  // texels. Where it clamps instead, both neighbours are the same edge texel and the weight does
  // not matter.
  const auto alongRow = [&](int row) {
    return Color::Lerp(at(x, row), at(x + 1, row), position.x - std::floor(position.x));
  };
  return Color::Lerp(alongRow(y), alongRow(y + 1), position.y - std::floor(position.y));
}

void Texture2D::SetPixel(int x, int y, Color color, int level) {
  CheckLevel(level, true);
  // Coordinates outside the texture wrap instead of failing: on a repeating texture 4 wide, x = -1
  // writes column 3.
  texels().Set(WrappedIndex(texels(), x, y), color);
}

std::vector<Color> Texture2D::GetPixels(int level) const {
  std::optional<PixelImage> smaller;
  const PixelImage& image = Level(level, smaller);
  std::vector<Color> colors(image.pixelCount());
  for (int i = 0; i < std::ssize(colors); ++i) colors[i] = image.Get(i);
  return colors;
}

void Texture2D::SetPixels(std::span<const Color> colors, int level) {
  // Refuses smaller levels, so the texel count below is that of the full size.
  CheckLevel(level, true);
  WriteColors(0, texels().pixelCount(), colors);
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight,
                                        int level) const {
  std::optional<PixelImage> smaller;
  const PixelImage& source = Level(level, smaller);
  CheckBlock(source, x, y, blockWidth, blockHeight);
  std::vector<Color> colors;
  colors.reserve(static_cast<size_t>(blockWidth) * blockHeight);
  for (int row = y; row < y + blockHeight; ++row) {
    for (int column = x; column < x + blockWidth; ++column) {
      colors.push_back(source.Get(source.IndexOf(column, row)));
    }
  }
  return colors;
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight,
                          std::span<const Color> colors, int level) {
  CheckLevel(level, true);
  PixelImage& image = texels();
  CheckBlock(image, x, y, blockWidth, blockHeight);
  // The last check before the first write, so a refused call leaves the texels as they were.
  // Colours are then taken row by row, starting from row `y`.
  if (std::ssize(colors) != static_cast<int64_t>(blockWidth) * blockHeight) {
    throw ArgumentException("Each texel needs exactly one colour.");
  }
  auto next = colors.begin();
  for (int row = y; row < y + blockHeight; ++row) {
    for (int column = x; column < x + blockWidth; ++column) {
      image.Set(image.IndexOf(column, row), *next++);
    }
  }
}

std::vector<Color32> Texture2D::GetPixels32(int level) const {
  const std::vector<Color> colors = GetPixels(level);
  std::vector<Color32> converted(colors.size());
  std::ranges::transform(colors, converted.begin(), &Color32::From);
  return converted;
}

namespace {

std::vector<Color> ToColors(std::span<const Color32> colors) {
  std::vector<Color> converted(colors.size());
  std::ranges::transform(colors, converted.begin(), &Color32::ToColor);
  return converted;
}

}  // namespace

void Texture2D::SetPixels32(std::span<const Color32> colors, int level) {
  SetPixels(ToColors(colors), level);
}

void Texture2D::SetPixels32(int x, int y, int blockWidth, int blockHeight,
                            std::span<const Color32> colors, int level) {
  SetPixels(x, y, blockWidth, blockHeight, ToColors(colors), level);
}

void Texture2D::SetRawData(std::span<const uint8_t> bytes) {
  const std::span<std::byte> texels = this->texels().bytes();
  // Must match exactly, unlike SetPixelData, which ignores bytes beyond those it needs.
  if (bytes.size() != texels.size()) {
    throw ArgumentException("The bytes do not fill the texture exactly.");
  }
  std::memcpy(texels.data(), bytes.data(), bytes.size());
}

void Texture2D::SetPixelData(std::span<const uint8_t> bytes, int level, int start) {
  CheckLevel(level, true);
  WriteBytes(bytes, start, 0, texels().bytes().size());
}

void Texture2D::Resize(int width, int height) {
  Resize(width, height, format(), hasMipmaps());
}

void Texture2D::Resize(int width, int height, PixelFormat format, bool mipmaps) {
  // The old texels are dropped, not scaled, and an unreadable texture becomes readable again.
  // Apply has to follow, since Refresh compares shapes only when the texture is marked as changed.
  Replace(PixelImage(format, width, height));
  setMipmaps(mipmaps);
  Apply();
}

void Texture2D::Reinitialize(int width, int height, PixelFormat format, bool mipmaps) {
  Resize(width, height, format, mipmaps);
}

namespace {

// The result refers to the source's own image, so it holds only while the caller keeps the source
// and does not replace its texels.
const PixelImage& TexelsOf(const Ref<Texture>& source) {
  const Ref<Texture2D> picture = Cast<Texture2D>(source);
  if (!source) ThrowArgumentNull("source");
  if (!picture) throw ArgumentException("Only a 2D texture keeps texels to copy from.");
  if (!picture->isReadable()) throw InvalidOperationException("The source is not readable.");
  return picture->image();
}

}  // namespace

void Texture2D::CopyPixels(const Ref<Texture>& source) {
  const PixelImage& from = TexelsOf(source);
  PixelImage& to = texels();
  if (from.width() != to.width() || from.height() != to.height()) {
    throw ArgumentException("The textures differ in size.");
  }
  // Copying a texture onto itself passes the checks and changes nothing.
  if (&from != &to) to.Paste(from, 0, 0);
}

void Texture2D::CopyPixels(const Ref<Texture>& source, int sourceX, int sourceY, int blockWidth,
                           int blockHeight, int x, int y) {
  const PixelImage& from = TexelsOf(source);
  CheckBlock(from, sourceX, sourceY, blockWidth, blockHeight);
  PixelImage& to = texels();
  CheckBlock(to, x, y, blockWidth, blockHeight);
  // Comes after both checks, so an empty block in a bad place still throws, and before an image
  // with no texels would be made.
  if (blockWidth == 0 || blockHeight == 0) return;
  // The block is gathered in full before it is pasted, because source and target may be the same
  // texture. Moving columns 0 to 2 one to the right in place would overwrite column 1 before it
  // was read.
  PixelImage block(from.format(), blockWidth, blockHeight);
  for (int row = 0; row < blockHeight; ++row) {
    for (int column = 0; column < blockWidth; ++column) {
      block.Set(block.IndexOf(column, row), from.Get(sourceX + column, sourceY + row, 0));
    }
  }
  to.Paste(block, x, y);
}

void Texture2D::ReadPixels(Rect area, int x, int y) {
  const Ref<RenderTexture> source = RenderTexture::OrScreen(RenderTexture::active());
  const PixelRect whole = {ToInt(area.x), ToInt(area.y), ToInt(area.width), ToInt(area.height)};
  // Changes the texels in memory without marking them for upload; that is left to the caller's
  // Apply.
  texels().Paste(source->Read(whole), x, y);
}

bool Texture2D::LoadImage(std::span<const uint8_t> file, bool makeNoLongerReadable) {
  try {
    // Decoding runs before Replace, so a file that cannot be decoded leaves the old texels,
    // readability and update count untouched. On success size and format follow the decoded image,
    // while the mipmap setting stays.
    Replace(PixelImage::Decode(file));
  } catch (const InvalidDataException&) {
    return false;
  }
  Apply(true, makeNoLongerReadable);
  return true;
}

std::vector<Rect> Texture2D::PackTextures(std::span<const Ref<Texture2D>> textures, int padding,
                                          int largestSize, bool makeNoLongerReadable) {
  std::vector<PixelImage> pictures;
  for (const Ref<Texture2D>& texture : textures) {
    // A missing texture gets a one-texel image so that indices stay in step with `textures`;
    // `present` marks it to be passed over. The pictures are copies, so this texture may itself be
    // among the sources, and an unreadable source throws before anything here has changed.
    pictures.push_back(texture ? texture->texels() : PixelImage(PixelFormat::R8, 1, 1));
  }
  std::vector<bool> present;
  for (const Ref<Texture2D>& texture : textures) present.push_back(texture != nullptr);
  PackedLayout layout = PackImages(pictures, present, padding, largestSize);

  // Also makes this texture readable again, without which texels() on the next line could throw.
  Replace(PixelImage(format(), layout.width, layout.height));
  PixelImage& atlas = texels();
  std::vector<Rect> places(pictures.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (!present[i]) continue;
    const PixelRect& place = layout.places[i];
    atlas.Paste(layout.images[i], place.x, place.y);
    // Places are handed back as fractions of the atlas: 64 texels wide at x = 64 in an atlas 256
    // wide gives x = 0.25 and width 0.25.
    places[i] = {static_cast<float>(place.x) / layout.width,
                 static_cast<float>(place.y) / layout.height,
                 static_cast<float>(place.width) / layout.width,
                 static_cast<float>(place.height) / layout.height};
  }
  Apply(true, makeNoLongerReadable);
  return places;
}

std::optional<std::vector<Rect>> Texture2D::GenerateAtlas(std::span<const Vector2> sizes,
                                                          int padding, int side) {
  std::vector<PixelRect> areas;
  for (Vector2 size : sizes) {
    // Written as a negated whole so that NaN, which fails each comparison, is refused too.
    if (!(size.x >= 0 && size.y >= 0 && size.x <= kMaxTextureSize && size.y <= kMaxTextureSize)) {
      throw ArgumentException("A size is negative or larger than any texture.");
    }
    // Rounded up so that the area covers the whole size: 10.2 takes 11 texels.
    areas.push_back({0, 0, ToInt(std::ceil(size.x)), ToInt(std::ceil(size.y))});
  }
  // Comes before the padding is clamped, because `side` is its upper bound and must not be below 0
  // there.
  side = std::clamp(side, 1, kMaxTextureSize);
  const std::optional<std::vector<PixelRect>> places = PlaceSideBySide(
      areas, std::vector(areas.size(), true), std::clamp(padding, 0, side), side, side);
  if (!places) return std::nullopt;
  std::vector<Rect> rects;
  for (const PixelRect& place : *places) {
    rects.push_back({static_cast<float>(place.x), static_cast<float>(place.y),
                     static_cast<float>(place.width), static_cast<float>(place.height)});
  }
  return rects;
}

// Subtracting from the image's size avoids the overflow that `x + blockWidth` could meet. In a
// width of 4, x = 3 leaves 1 column, so a block 2 wide is refused. Empty blocks pass, even right
// at the far edge.
void Texture2D::CheckBlock(const PixelImage& image, int x, int y, int blockWidth, int blockHeight) {
  const bool inside = x >= 0 && y >= 0 && blockWidth >= 0 && blockHeight >= 0 &&
                      blockWidth <= image.width() - x && blockHeight <= image.height() - y;
  if (!inside) throw ArgumentException("The block does not lie inside the texture.");
}

// Sizes come from `image`, not from the texture, so that coordinates in a halved level wrap at
// that level's own edges.
int Texture2D::WrappedIndex(const PixelImage& image, int x, int y) const {
  return image.IndexOf(Wrapped(x, image.width(), wrapModeU()),
                       Wrapped(y, image.height(), wrapModeV()));
}

}  // namespace kr
