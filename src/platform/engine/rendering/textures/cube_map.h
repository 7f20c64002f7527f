#pragma once

#include "platform/engine/rendering/textures/stored_texture.h"

namespace kr {

enum class CubeFace { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };
constexpr TypeDecl DeclareType(CubeFace) {
  return DeclareEnum("Engine.CubeFace", Module::Engine, 7);
}

/// Six square faces, sampled by direction.
class CubeMap : public Extends<CubeMap, StoredTexture> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.CubeMap", Module::Engine);
  static void Reflect(MemberTable& members) { ReflectTexels(members); }

  CubeMap() : CubeMap(1, PixelFormat::RGBA8) {}
  CubeMap(int size, PixelFormat format)
      : Extends(PixelImage(format, size, size, 6), TextureDimension::Cube, false) {}

  Color GetPixel(CubeFace face, int x, int y) const { return image().Get(IndexOf(face, x, y)); }
  void SetPixel(CubeFace face, int x, int y, Color color) {
    image().Set(IndexOf(face, x, y), color);
  }

 private:
  int IndexOf(CubeFace face, int x, int y) const {
    return image().IndexOf(x, y, static_cast<int>(face));
  }
};

}  // namespace kr
