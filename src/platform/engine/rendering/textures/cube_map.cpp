#include "platform/engine/rendering/textures/cube_map.h"

#include <algorithm>
#include <cmath>

#include "base/checks.h"
#include "platform/engine/math/vector3.h"

namespace kr {

namespace {

/// The direction through a point of a face, with `s` and `t` from -1 to 1 across it; points
/// beyond a face's edge point into the next face.
Vector3 DirectionOf(int face, float s, float t) {
  switch (face) {
    case 0:
      return {1, -t, -s};
    case 1:
      return {-1, -t, s};
    case 2:
      return {s, 1, t};
    case 3:
      return {s, -1, -t};
    case 4:
      return {s, -t, 1};
    default:
      return {-s, -t, -1};
  }
}

struct FacePoint {
  int face;
  float s;
  float t;
};

/// The face that a direction meets, and where.
FacePoint PointOf(Vector3 d) {
  const Vector3 a = {std::abs(d.x), std::abs(d.y), std::abs(d.z)};
  if (a.x >= a.y && a.x >= a.z) {
    return d.x > 0 ? FacePoint{0, -d.z / a.x, -d.y / a.x} : FacePoint{1, d.z / a.x, -d.y / a.x};
  }
  if (a.y >= a.z) {
    return d.y > 0 ? FacePoint{2, d.x / a.y, d.z / a.y} : FacePoint{3, d.x / a.y, -d.z / a.y};
  }
  return d.z > 0 ? FacePoint{4, d.x / a.z, -d.y / a.z} : FacePoint{5, -d.x / a.z, -d.y / a.z};
}

}  // namespace

int CubeMap::FaceOf(CubeFace face) const {
  return static_cast<int>(CheckIndex(static_cast<int>(face), 6));
}

Color CubeMap::GetPixel(CubeFace face, int x, int y, int level) const {
  CheckLevel(level, true);
  return texels().Get(x, y, FaceOf(face));
}

void CubeMap::SetPixel(CubeFace face, int x, int y, Color color, int level) {
  CheckLevel(level, true);
  PixelImage& image = texels();
  image.Set(image.IndexOf(x, y, FaceOf(face)), color);
}

std::vector<Color> CubeMap::GetPixels(CubeFace face, int level) const {
  CheckLevel(level, true);
  const int count = width() * height();
  return ReadColors(FaceOf(face) * count, count);
}

void CubeMap::SetPixels(std::span<const Color> colors, CubeFace face, int level) {
  CheckLevel(level, true);
  const int count = width() * height();
  WriteColors(FaceOf(face) * count, count, colors);
}

void CubeMap::SetPixelData(std::span<const uint8_t> bytes, int level, CubeFace face, int start) {
  CheckLevel(level, true);
  const size_t faceBytes = texels().bytes().size() / 6;
  WriteBytes(bytes, start, FaceOf(face) * faceBytes, faceBytes);
}

void CubeMap::SmoothEdges(int width) {
  PixelImage& image = texels();
  const int size = image.width();
  width = std::clamp(width, 0, size / 2);
  if (width == 0) return;
  const float scale = 2.f / size;
  const auto across = [&](int face, float x, float y) {
    const FacePoint point =
        PointOf(DirectionOf(face, (x + 0.5f) * scale - 1, (y + 0.5f) * scale - 1));
    const auto texel = [&](float along) {
      return std::clamp(static_cast<int>(std::floor((along + 1) / scale)), 0, size - 1);
    };
    return image.Get(texel(point.s), texel(point.t), point.face);
  };
  // A texel `d` in from an edge meets its mirror image across it, at a weight that falls from a
  // half at the edge to nothing at `width`. All are worked out before any changes, so only the
  // bands along the edges are kept twice.
  const auto weightAt = [&](int d) { return 0.5f * (1 - static_cast<float>(d) / width); };
  std::vector<std::pair<int, Color>> smoothed;
  for (int face = 0; face < 6; ++face) {
    for (int y = 0; y < size; ++y) {
      const int fromRow = std::min(y, size - 1 - y);
      for (int x = 0; x < size; ++x) {
        const int fromColumn = std::min(x, size - 1 - x);
        if (fromColumn >= width && fromRow >= width) {
          x = size - 1 - width;  // Over the middle of the row to the band on its right.
          continue;
        }
        Color color = image.Get(x, y, face);
        if (fromColumn < width) {
          const float mirrored = x < size - 1 - x ? -1.f - x : 2.f * size - 1 - x;
          color = Color::Lerp(color, across(face, mirrored, y), weightAt(fromColumn));
        }
        if (fromRow < width) {
          const float mirrored = y < size - 1 - y ? -1.f - y : 2.f * size - 1 - y;
          color = Color::Lerp(color, across(face, x, mirrored), weightAt(fromRow));
        }
        smoothed.emplace_back(image.IndexOf(x, y, face), color);
      }
    }
  }
  for (const auto& [index, color] : smoothed) image.Set(index, color);
}

}  // namespace kr
