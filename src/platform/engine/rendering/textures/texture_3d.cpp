/*
 * Reads and writes the texels of a volume texture that are kept in memory: one at a time, all at
 * once, or blended from the texels around a position. The methods pass the level to CheckLevel
 * before they touch the texels, and the Color32 pair gets that check by going through the Color
 * pair. Blended reads turn each coordinate into two neighbouring texels and a share, then mix
 * along x, y and z in turn.
 */
#include "platform/engine/rendering/textures/texture_3d.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/vector3.h"

namespace kr {

namespace {

/// The texel on one axis for a position in texels, and the share of the next one.
struct AxisStep {
  int first;
  int second;
  float share;
};

// For a size of 4, position 3.25 gives texel 3, a share of 0.25, and as its neighbour texel 3 when
// clamped or mirrored, but texel 0 when repeated.
AxisStep StepAlong(float position, int size, TextureWrapMode mode) {
  const double below = std::floor(position);
  const float share = position - static_cast<float>(below);
  // Takes a double, because a far-off position may not fit an int until it has been brought into
  // range.
  const auto place = [&](double texel) {
    if (mode == TextureWrapMode::Clamp)
      return static_cast<int>(std::clamp<double>(texel, 0, size - 1));
    const double period = mode == TextureWrapMode::Mirror ? 2.0 * size : size;
    double inPeriod = std::fmod(texel, period);
    // The remainder keeps the sign of the texel, so -1 in a period of 4 stays -1 and becomes 3
    // here.
    if (inPeriod < 0) inPeriod += period;
    // The second half of a mirrored period runs backwards: with a size of 4 and a period of 8,
    // texel 5 lands on 2.
    return static_cast<int>(inPeriod < size ? inPeriod : period - 1 - inPeriod);
  };
  return {place(below), place(below + 1), share};
}

}  // namespace

Color Texture3D::GetPixel(int x, int y, int z, int level) const {
  CheckLevel(level, true);
  return texels().Get(x, y, z);
}

void Texture3D::SetPixel(int x, int y, int z, Color color, int level) {
  CheckLevel(level, true);
  PixelImage& image = texels();
  image.Set(image.IndexOf(x, y, z), color);
}

Color Texture3D::GetPixelBilinear(float u, float v, float w, int level) const {
  CheckLevel(level, true);
  const PixelImage& image = texels();
  // Texel centres lie at halves, so with a width of 4, u = 0.125 falls exactly on texel 0.
  const Vector3 position = {u * image.width() - 0.5f, v * image.height() - 0.5f,
                            w * image.layers() - 0.5f};
  // Infinity and NaN have no texel, and converting them to int would be undefined.
  if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) {
    return Color::clear();
  }
  const AxisStep xs = StepAlong(position.x, image.width(), wrapModeU());
  const AxisStep ys = StepAlong(position.y, image.height(), wrapModeV());
  const AxisStep zs = StepAlong(position.z, image.layers(), TextureWrapMode::Clamp);
  const auto slice = [&](int z) {
    const auto row = [&](int y) {
      return Color::Lerp(image.Get(xs.first, y, z), image.Get(xs.second, y, z), xs.share);
    };
    return Color::Lerp(row(ys.first), row(ys.second), ys.share);
  };
  return Color::Lerp(slice(zs.first), slice(zs.second), zs.share);
}

std::vector<Color> Texture3D::GetPixels(int level) const {
  CheckLevel(level, true);
  return ReadColors(0, texels().pixelCount());
}

void Texture3D::SetPixels(std::span<const Color> colors, int level) {
  CheckLevel(level, true);
  WriteColors(0, texels().pixelCount(), colors);
}

std::vector<Color32> Texture3D::GetPixels32(int level) const {
  const std::vector<Color> colors = GetPixels(level);
  std::vector<Color32> converted(colors.size());
  std::ranges::transform(colors, converted.begin(), &Color32::From);
  return converted;
}

void Texture3D::SetPixels32(std::span<const Color32> colors, int level) {
  std::vector<Color> converted(colors.size());
  std::ranges::transform(colors, converted.begin(), &Color32::ToColor);
  SetPixels(converted, level);
}

}  // namespace kr
