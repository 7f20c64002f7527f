#pragma once

#include "platform/engine/math/rect.h"
#include "platform/engine/rendering/textures/stored_texture.h"

namespace kr {

/// A picture. Texel (0, 0) is its bottom left, and rows of colours run from the bottom up.
class Texture2D : public Extends<Texture2D, StoredTexture> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Texture2D", Module::Engine);
  static void Reflect(MemberTable& members) { ReflectTexels(members); }

  Texture2D() : Texture2D(1, 1) {}
  Texture2D(int width, int height, PixelFormat format = PixelFormat::RGBA8, bool mipmaps = false);
  explicit Texture2D(PixelImage image, bool mipmaps = false);

  static Ref<Texture2D> whiteTexture();
  static Ref<Texture2D> blackTexture();
  static Ref<Texture2D> grayTexture();

  /// Positions outside the texture follow its wrap modes.
  Color GetPixel(int x, int y) const;
  Color GetPixelBilinear(float u, float v) const;
  void SetPixel(int x, int y, Color color);

  std::vector<Color> GetPixels() const { return ReadColors(0, image().pixelCount()); }
  void SetPixels(std::span<const Color> colors) { WriteColors(0, image().pixelCount(), colors); }
  /// A block of texels, row by row from its bottom left. Throws unless it lies inside the
  /// texture, and, to set, unless there is exactly one colour for each texel.
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
  std::vector<Color32> GetPixels32() const;
  void SetPixels32(std::span<const Color32> colors);
  /// The bytes must fill the texture exactly, in its format.
  void SetRawData(std::span<const uint8_t> bytes);

  /// The texels become zeros.
  void Resize(int width, int height);
  void Reinitialize(int width, int height, PixelFormat format, bool mipmaps);

  /// Copies an area of the active render texture, or of the screen if there is none, to (x, y).
  void ReadPixels(Rect area, int x, int y);

  /// Takes the size and texels of a PNG or JPEG file. Changes nothing, and returns false, if the
  /// bytes are neither.
  bool LoadImage(std::span<const uint8_t> file);
  std::vector<uint8_t> EncodePng() const { return image().EncodePng(); }

 private:
  int WrappedIndex(int x, int y) const;
  void CheckBlock(int x, int y, int blockWidth, int blockHeight) const;
};

}  // namespace kr
