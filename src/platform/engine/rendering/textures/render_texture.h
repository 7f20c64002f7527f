#pragma once

#include <algorithm>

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

/// Which parts of a render texture would live only in a tiled device's own memory.
enum class RenderTextureMemoryless { None = 0, Color = 1, Depth = 2, MSAA = 4 };
constexpr TypeDecl DeclareType(RenderTextureMemoryless) {
  return DeclareEnum("Engine.RenderTextureMemoryless", Module::Engine);
}

/// Which eyes of a headset a render texture serves.
enum class VRTextureUsage { None, OneEye, TwoEyes };
constexpr TypeDecl DeclareType(VRTextureUsage) {
  return DeclareEnum("Engine.VRTextureUsage", Module::Engine);
}

/// How colours are written: as they come, or turned to sRGB. Kept for the record (see the
/// descriptor's `srgbWrites`).
enum class RenderTextureReadWrite { Default, Linear, sRGB };
constexpr TypeDecl DeclareType(RenderTextureReadWrite) {
  return DeclareEnum("Engine.RenderTextureReadWrite", Module::Engine);
}

/// The depth buffer that a render texture gets. Any depth here is 24 bits with 8 of stencil.
enum class DepthStencilFormat { None = 0, Depth24Stencil8 = 1 };
constexpr TypeDecl DeclareType(DepthStencilFormat) {
  return DeclareEnum("Engine.Rendering.DepthStencilFormat", Module::Engine, 1);
}

/// The stencil that a render texture can be drawn with: it comes with the depth or not at all.
enum class StencilFormat { None = 0, Stencil8 = 1 };
constexpr TypeDecl DeclareType(StencilFormat) {
  return DeclareEnum("Engine.Rendering.StencilFormat", Module::Engine, 1);
}

/// The switches of a render texture descriptor as one set of bits.
enum class RenderTextureCreationFlags {
  None = 0,
  MipMap = 1,
  AutoGenerateMips = 2,
  SRGB = 4,
  EnableRandomWrite = 8,
  DynamicallyScalable = 16,
  BindMS = 32,
};
constexpr TypeDecl DeclareType(RenderTextureCreationFlags) {
  return DeclareEnum("Engine.RenderTextureCreationFlags", Module::Engine, 0);
}

/// The render texture format that stores texels as `format` does; throws an argument exception
/// for a format that no render texture has.
RenderTextureFormat RenderTextureFormatOf(PixelFormat format);

/// Everything about a render texture that is fixed while it has storage.
struct RenderTextureDescriptor {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.RenderTextureDescriptor", Module::Engine);
  static void Reflect(MemberTable& members);

  bool hasMipmaps() const { return mipmaps != 0; }
  void setHasMipmaps(bool has) { mipmaps = has; }
  /// Levels down to one texel when it has mipmaps, else 1. Setting more than 1 gives it all of
  /// them: the device makes every level or none.
  int mipCount() const;
  void setMipCount(int count) { mipmaps = count > 1; }
  PixelFormat graphicsFormat() const;
  void setGraphicsFormat(PixelFormat format) { this->format = RenderTextureFormatOf(format); }
  bool bindMS() const { return bindMultisampled != 0; }
  void setBindMS(bool value) { bindMultisampled = value; }
  bool useDynamicScale() const { return dynamicScale != 0; }
  void setUseDynamicScale(bool value) { dynamicScale = value; }
  bool generatesMipmaps() const { return generateMipmaps != 0; }
  void setGeneratesMipmaps(bool generates) { generateMipmaps = generates; }
  bool srgb() const { return srgbWrites != 0; }
  void setSrgb(bool value) { srgbWrites = value; }
  bool shaderWritable() const { return randomWrites != 0; }
  void setShaderWritable(bool value) { randomWrites = value; }
  /// What `depthBits` gives: a depth texture is its own depth buffer.
  DepthStencilFormat depthStencilFormat() const;
  /// Sets `depthBits` to 0 or 24; throws an argument exception for an unknown format.
  void setDepthStencilFormat(DepthStencilFormat format);
  StencilFormat stencilFormat() const;
  /// Asking for a stencil gives a descriptor without depth the 24-bit depth that carries it.
  /// Asking for none leaves the depth, and so its stencil, alone.
  void setStencilFormat(StencilFormat format);
  RenderTextureCreationFlags flags() const;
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
  /// Kept for the record: this device keeps every part of a target in memory that it can read.
  RenderTextureMemoryless memoryless = RenderTextureMemoryless::None;
  /// Kept for the record: nothing here draws for a headset.
  VRTextureUsage vrUsage = VRTextureUsage::None;
  /// Kept for the record: with one sample a pixel there is nothing to sample apart.
  uint8_t bindMultisampled = 0;
  /// Kept for the record: targets here are always drawn at their full size.
  uint8_t dynamicScale = 0;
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
  /// Throws an argument exception unless `samples` is 1, 2, 4 or 8.
  static void CheckSampleCount(int samples);
  /// Whether its depth has stencil bits too: any depth here has 8.
  static bool SupportsStencil(const Ref<RenderTexture>& texture);

  /// A clamped, bilinear texture from the pool, with whatever was last drawn into it.
  static Ref<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor);
  static Ref<RenderTexture> GetTemporary(
      int width, int height, int depthBits = 0,
      RenderTextureFormat format = RenderTextureFormat::Default) {
    return GetTemporary({width, height, depthBits, format});
  }
  /// `samples` must be 1, 2, 4 or 8.
  static Ref<RenderTexture> GetTemporary(int width, int height, int depthBits,
                                         RenderTextureFormat format, RenderTextureReadWrite colors,
                                         int samples);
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
  bool autoGenerateMips() const { return descriptor_.generatesMipmaps(); }
  void setAutoGenerateMips(bool generates);
  /// A script's own descriptor starts as zeros, which count as one sample.
  int antiAliasing() const { return std::max(descriptor_.sampleCount, 1); }
  /// 1, 2, 4 or 8.
  void setAntiAliasing(int samples);
  bool enableRandomWrite() const { return descriptor_.shaderWritable(); }
  void setEnableRandomWrite(bool writable);
  bool sRGB() const { return descriptor_.srgb(); }
  int volumeDepth() const { return descriptor_.volumeDepth; }
  void setVolumeDepth(int depth);
  /// Anything but flat is refused.
  void setDimension(TextureDimension dimension);
  PixelFormat graphicsFormat() const { return descriptor_.graphicsFormat(); }
  void setGraphicsFormat(PixelFormat format);
  RenderTextureMemoryless memorylessMode() const { return descriptor_.memoryless; }
  void setMemorylessMode(RenderTextureMemoryless mode);
  VRTextureUsage vrUsage() const { return descriptor_.vrUsage; }
  void setVrUsage(VRTextureUsage usage);
  bool useDynamicScale() const { return descriptor_.useDynamicScale(); }
  void setUseDynamicScale(bool value);
  bool bindTextureMS() const { return descriptor_.bindMS(); }
  void setBindTextureMS(bool value);
  bool isPowerOfTwo() const;
  RenderBuffer buffer();
  RenderBuffer colorBuffer() { return buffer(); }
  RenderBuffer depthBuffer() { return buffer(); }

  bool IsCreated() const { return resident_ != nullptr; }
  /// Gives it its storage, cleared, unless it has some; says whether it has.
  bool Create();
  void ReleaseStorage();
  void GenerateMipmaps() { Resident().GenerateMipmaps(); }
  /// Kept for the record: storage here always keeps what was drawn, so there is nothing to drop.
  void DiscardContents(bool /*color*/ = true, bool /*depth*/ = true) {}
  /// Copies the colours into `target`, or, for null, leaves them where they are: with one sample
  /// a pixel they are resolved already. What is being drawn into stays so.
  void ResolveAntiAliasedSurface(const Ref<RenderTexture>& target = nullptr);

  int64_t storageBytes() const override;

  /// Makes it the texture that shaders see under that name wherever a material does not set one.
  void SetGlobalShaderProperty(const String& name);
  /// Kept for the record: drawing here never depends on what a target held before.
  void MarkRestoreExpected() {}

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
