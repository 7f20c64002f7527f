#pragma once

#include <array>

#include "platform/engine/rendering/textures/stored_texture.h"

namespace kr {

enum class CubeFace { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };
constexpr TypeDecl DeclareType(CubeFace) {
  return DeclareEnum("Engine.CubeFace", Module::Engine, 7);
}

/// Where each face looks, in the order of `CubeFace`, and which way is up on it, as the device
/// lays the faces out.
struct CubeFaceView {
  Vector3 forward;
  Vector3 up;
};
inline constexpr std::array<CubeFaceView, 6> kCubeFaceViews = {{
    {{1, 0, 0}, {0, -1, 0}},
    {{-1, 0, 0}, {0, -1, 0}},
    {{0, 1, 0}, {0, 0, 1}},
    {{0, -1, 0}, {0, 0, -1}},
    {{0, 0, 1}, {0, -1, 0}},
    {{0, 0, -1}, {0, -1, 0}},
}};

/// Six square faces, sampled by direction. Each face's rows run as the device reads them. Only
/// the full-size level is kept in memory, so that is the one level that scripts read and write.
class CubeMap : public Extends<CubeMap, StoredTexture> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.CubeMap", Module::Engine);
  static void Reflect(MemberTable& members) { ReflectTexels(members); }

  CubeMap() : CubeMap(1, PixelFormat::RGBA8) {}
  CubeMap(int size, PixelFormat format, bool mipmaps = false)
      : Extends(PixelImage(format, size, size, 6), TextureDimension::Cube, mipmaps) {}

  Color GetPixel(CubeFace face, int x, int y, int level = 0) const;
  void SetPixel(CubeFace face, int x, int y, Color color, int level = 0);
  std::vector<Color> GetPixels(CubeFace face, int level = 0) const;
  void SetPixels(std::span<const Color> colors, CubeFace face, int level = 0);

  /// Takes as many bytes as the face holds, from `start` on; more are ignored, fewer refused.
  void SetPixelData(std::span<const uint8_t> bytes, int level, CubeFace face, int start);

  /// Blends the texels within `width` of each edge with those across it on the next face, so
  /// that the seams do not show: at the edge itself both sides take their mean.
  void SmoothEdges(int width = 1);

 private:
  int FaceOf(CubeFace face) const;
};

}  // namespace kr
