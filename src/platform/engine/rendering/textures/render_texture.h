#pragma once

#include "platform/engine/rendering/textures/pixel_image.h"
#include "platform/engine/rendering/textures/texture.h"

namespace kr {

enum class RenderTextureFormat {
  RGBA8 = 0,
  Depth = 1,
  RGBAHalf = 2,
  R8 = 3,
  RHalf = 4,
  RGHalf = 5,
  RFloat = 6,
  Default = 7,  ///< RGBA8.
  RGBAFloat = 8,
  DefaultHdr = 9,  ///< RGBAHalf.
};
constexpr TypeDecl DeclareType(RenderTextureFormat) {
  return DeclareEnum("Engine.RenderTextureFormat", Module::Engine, 15);
}

/// Everything about a render texture that is fixed while it has storage.
struct RenderTextureDescriptor {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.RenderTextureDescriptor", Module::Engine);
  static void Reflect(MemberTable& members);

  bool hasMipmaps() const { return mipmaps != 0; }
  void setHasMipmaps(bool has) { mipmaps = has; }
  /// Levels down to one texel when it has mipmaps, else 1.
  int mipCount() const;
  bool generatesMipmaps() const { return generateMipmaps != 0; }
  void setGeneratesMipmaps(bool generates) { generateMipmaps = generates; }
  bool srgb() const { return srgbWrites != 0; }
  void setSrgb(bool value) { srgbWrites = value; }
  bool shaderWritable() const { return randomWrites != 0; }
  void setShaderWritable(bool value) { randomWrites = value; }
  bool operator==(const RenderTextureDescriptor&) const = default;

  int width = 256;
  int height = 256;
  int depthBits = 0;  ///< Anything above 0 gives depth and stencil.
  RenderTextureFormat format = RenderTextureFormat::Default;
  uint8_t mipmaps = 0;
  /// Has the levels below the top made again whenever drawing into the texture ends.
  uint8_t generateMipmaps = 0;
  /// Kept for the record: this device writes colours as they come, and reads them the same way.
  uint8_t srgbWrites = 0;
  /// Kept for the record: compute shaders here write into buffers only.
  uint8_t randomWrites = 0;
  /// Only flat render textures can be made here; a volume or a cube is refused.
  TextureDimension dimension = TextureDimension::Flat;
  int volumeDepth = 1;  ///< Slices of a volume; 1 (or 0) for anything else.
  /// Kept for the record: this device draws with one sample a pixel.
  int sampleCount = 1;
};

class RenderTexture;

/// Names the colour or the depth of a render texture, without keeping it alive.
struct RenderBuffer {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.RenderBuffer", Module::Engine);

  /// Null for the screen, and once the texture is gone.
  Ref<RenderTexture> GetTexture() const;

  int textureId = 0;
};

/// A texture that is drawn into. It gets its storage, cleared, when it is first used.
class RenderTexture : public Extends<RenderTexture, Texture> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.RenderTexture", Module::Engine);
  static void Reflect(MemberTable& members);

  explicit RenderTexture(const RenderTextureDescriptor& descriptor = {});
  RenderTexture(int width, int height, int depthBits,
                RenderTextureFormat format = RenderTextureFormat::Default)
      : RenderTexture(RenderTextureDescriptor{width, height, depthBits, format}) {}

  static bool SupportsFormat(RenderTextureFormat format);

  /// A clamped, bilinear texture from the pool, with whatever was last drawn into it.
  static Ref<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor);
  static Ref<RenderTexture> GetTemporary(
      int width, int height, int depthBits = 0,
      RenderTextureFormat format = RenderTextureFormat::Default) {
    return GetTemporary({width, height, depthBits, format});
  }
  /// A texture handed back while a camera renders stays untouched until that camera is done.
  /// Null, and what is not the pool's, are ignored.
  static void ReleaseTemporary(const Ref<RenderTexture>& texture);

  /// What is being drawn into; null stands for the screen.
  static Ref<RenderTexture> active();
  static void setActive(const Ref<RenderTexture>& texture);
  /// `texture`, or for null the texture that stands for the screen and has its size.
  static Ref<RenderTexture> OrScreen(const Ref<RenderTexture>& texture);

  GpuTexture::Shape shape() const override;
  const RenderTextureDescriptor& descriptor() const { return descriptor_; }
  /// A change drops the storage.
  void setDescriptor(const RenderTextureDescriptor& descriptor);
  RenderTextureFormat format() const { return descriptor_.format; }
  int depthBits() const { return descriptor_.depthBits; }
  /// Each of these changes the descriptor, and so drops the storage.
  void setWidth(int width);
  void setHeight(int height);
  void setDepthBits(int bits);
  void setFormat(RenderTextureFormat format);
  bool useMipMap() const { return descriptor_.hasMipmaps(); }
  void setUseMipMap(bool use);
  RenderBuffer buffer();

  bool IsCreated() const { return resident_ != nullptr; }
  void Create() { Resident(); }
  void ReleaseStorage();
  void GenerateMipmaps() { Resident().GenerateMipmaps(); }

  /// Waits for the device.
  PixelImage Read(const PixelRect& area);
  PixelImage Read() { return Read({0, 0, width(), height()}); }

  /// Null where the texture has none.
  GpuTexture* colorStorage();
  GpuTexture* depthStorage();

 protected:
  void DropReferences() override;

 private:
  /// Edits a copy of the descriptor and then applies it, so that a refused change leaves all as it
  /// was.
  template <class Edit>
  void Change(Edit edit) {
    RenderTextureDescriptor changed = descriptor_;
    edit(changed);
    setDescriptor(changed);
  }

  void Refresh() override;

  RenderTextureDescriptor descriptor_;
  std::unique_ptr<GpuTexture> depth_;
};

}  // namespace kr
