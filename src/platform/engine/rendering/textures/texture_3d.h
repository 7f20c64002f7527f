#pragma once

#include "platform/engine/rendering/textures/stored_texture.h"

namespace kr {

/// A block of texels, slice after slice. Only the full-size level is kept in memory, so that is
/// the one level that scripts read and write.
class Texture3D : public Extends<Texture3D, StoredTexture> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Texture3D", Module::Engine);
  static void Reflect(MemberTable& members) { ReflectTexels(members); }

  Texture3D() : Texture3D(1, 1, 1, PixelFormat::RGBA8) {}
  Texture3D(int width, int height, int depth, PixelFormat format, bool mipmaps = false)
      : Extends(PixelImage(format, width, height, depth), TextureDimension::Volume, mipmaps) {}

  int depth() const { return image().layers(); }

  Color GetPixel(int x, int y, int z, int level = 0) const;
  void SetPixel(int x, int y, int z, Color color, int level = 0);
  /// Between the texel centres, as the device filters; positions outside follow the wrap modes
  /// of the first two axes, and the third clamps.
  Color GetPixelBilinear(float u, float v, float w, int level = 0) const;
  std::vector<Color> GetPixels(int level = 0) const;
  void SetPixels(std::span<const Color> colors, int level = 0);
  /// Takes as many bytes as the level holds, from `start` on; more are ignored, fewer refused.
  void SetPixelData(std::span<const uint8_t> bytes, int level, int start) {
    CheckLevel(level, true);
    WriteBytes(bytes, start, 0, texels().bytes().size());
  }
  std::vector<Color32> GetPixels32(int level = 0) const;
  void SetPixels32(std::span<const Color32> colors, int level = 0);
};

}  // namespace kr
