#pragma once

#include <algorithm>
#include <optional>

#include "platform/engine/math/rect.h"
#include "platform/engine/rendering/textures/stored_texture.h"

namespace kr {

/// A picture. Texel (0, 0) is its bottom left, and rows of colours run from the bottom up.
class Texture2D : public Extends<Texture2D, StoredTexture> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Texture2D", Module::Engine);
  static void Reflect(MemberTable& members) { ReflectTexels(members); }

  Texture2D() : Texture2D(1, 1) {}
  /// `linear` is kept for the record: the device reads every texture's colours as they are.
  Texture2D(int width, int height, PixelFormat format = PixelFormat::RGBA8, bool mipmaps = false,
            bool linear = false);
  explicit Texture2D(PixelImage image, bool mipmaps = false);

  static Ref<Texture2D> whiteTexture();
  static Ref<Texture2D> blackTexture();
  static Ref<Texture2D> grayTexture();
  static Ref<Texture2D> redTexture();
  /// A normal map that bends nothing.
  static Ref<Texture2D> normalTexture();

  // The members below take a level of detail where they have `level`. Levels below the full size
  // are made from it, so they can be read but not written.

  /// Positions outside the texture follow its wrap modes.
  Color GetPixel(int x, int y, int level = 0) const;
  Color GetPixelBilinear(float u, float v, int level = 0) const;
  void SetPixel(int x, int y, Color color, int level = 0);

  std::vector<Color> GetPixels(int level = 0) const;
  void SetPixels(std::span<const Color> colors, int level = 0);
  /// A block of texels, row by row from its bottom left. Throws unless it lies inside the
  /// texture, and, to set, unless there is exactly one colour for each texel.
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight, int level = 0) const;
  void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors,
                 int level = 0);
  std::vector<Color32> GetPixels32(int level = 0) const;
  void SetPixels32(std::span<const Color32> colors, int level = 0);
  void SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors,
                   int level = 0);
  /// The bytes must fill the texture exactly, in its format.
  void SetRawData(std::span<const uint8_t> bytes);
  /// Takes as many bytes as the level holds, from `start` on; more are ignored, fewer refused.
  void SetPixelData(std::span<const uint8_t> bytes, int level, int start);

  // These three replace all the texels, and so make an unreadable texture readable again.

  /// The texels become zeros.
  void Resize(int width, int height);
  void Resize(int width, int height, PixelFormat format, bool mipmaps);
  void Reinitialize(int width, int height, PixelFormat format, bool mipmaps);

  /// Copies the texels of a texture that keeps them, converting their format: all of one of the
  /// same size, or a block of it to (x, y). Throws unless the block lies inside both.
  void CopyPixels(const Ref<Texture>& source);
  void CopyPixels(const Ref<Texture>& source, int sourceX, int sourceY, int blockWidth,
                  int blockHeight, int x, int y);

  /// Copies an area of the active render texture, or of the screen if there is none, to (x, y).
  void ReadPixels(Rect area, int x, int y);

  /// Puts the textures side by side, `padding` texels apart, into this one, which takes the
  /// smallest power-of-two size from 1 up to `largestSize` that holds them; where none does,
  /// they are scaled down until they fit. Gives each one's place in texture coordinates, and a
  /// null entry an empty one.
  std::vector<Rect> PackTextures(std::span<const Ref<Texture2D>> textures, int padding,
                                 int largestSize = 2048, bool makeNoLongerReadable = false);

  /// Places rectangles of these sizes side by side, `padding` texels apart, in a square of `side`
  /// texels, and says where in texels; nothing if they do not fit.
  static std::optional<std::vector<Rect>> GenerateAtlas(std::span<const Vector2> sizes, int padding,
                                                        int side);

  /// Takes the size and texels of a PNG or JPEG file. Changes nothing, and returns false, if the
  /// bytes are neither.
  bool LoadImage(std::span<const uint8_t> file, bool makeNoLongerReadable = false);
  std::vector<uint8_t> EncodePng() const { return texels().EncodePng(); }
  std::vector<uint8_t> EncodeJpg(int quality = 75) const { return texels().EncodeJpg(quality); }
  std::vector<uint8_t> EncodeTga() const { return texels().EncodeTga(); }

  /// Kept for the record: the texture has no compressed formats, so its texels stay as they are.
  void Compress(bool /*highQuality*/) {}
  bool isLinear() const { return linear_; }
  /// Kept for the record: it only guides how content is imported.
  bool alphaIsTransparency() const { return alphaIsTransparency_; }
  void setAlphaIsTransparency(bool value) { alphaIsTransparency_ = value; }

  // Every level is always on the device: nothing streams, so whatever level is asked for counts
  // as loaded.
  int requestedMipmapLevel() const { return requestedLevel_; }
  void setRequestedMipmapLevel(int level) { requestedLevel_ = std::clamp(level, 0, 15); }
  void ClearRequestedMipmapLevel() { requestedLevel_ = 0; }
  bool IsRequestedMipmapLevelLoaded() const { return true; }
  int loadedMipmapLevel() const { return 0; }
  /// Kept for the record, like the level asked for.
  int minimumMipmapLevel() const { return minimumLevel_; }
  void setMinimumMipmapLevel(int level) { minimumLevel_ = std::clamp(level, 0, 15); }
  void ClearMinimumMipmapLevel() { minimumLevel_ = 0; }

 private:
  /// `level` of the texels: themselves for the full size, else a copy made from them.
  const PixelImage& Level(int level, std::optional<PixelImage>& smaller) const;
  int WrappedIndex(const PixelImage& image, int x, int y) const;
  static void CheckBlock(const PixelImage& image, int x, int y, int blockWidth, int blockHeight);

  bool linear_ = false;
  bool alphaIsTransparency_ = false;
  int requestedLevel_ = 0;
  int minimumLevel_ = 0;
};

}  // namespace kr
