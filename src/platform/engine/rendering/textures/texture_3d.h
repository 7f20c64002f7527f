#pragma once

#include "platform/engine/rendering/textures/stored_texture.h"

namespace kr {

/// A block of texels, slice after slice.
class Texture3D : public Extends<Texture3D, StoredTexture> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Texture3D", Module::Engine);
  static void Reflect(MemberTable& members) { ReflectTexels(members); }

  Texture3D() : Texture3D(1, 1, 1, PixelFormat::RGBA8) {}
  Texture3D(int width, int height, int depth, PixelFormat format)
      : Extends(PixelImage(format, width, height, depth), TextureDimension::Volume, false) {}

  int depth() const { return image().layers(); }

  Color GetPixel(int x, int y, int z) const { return image().Get(image().IndexOf(x, y, z)); }
  void SetPixel(int x, int y, int z, Color color) { image().Set(image().IndexOf(x, y, z), color); }
  std::vector<Color> GetPixels() const { return ReadColors(0, image().pixelCount()); }
  void SetPixels(std::span<const Color> colors) { WriteColors(0, image().pixelCount(), colors); }
};

}  // namespace kr
