#pragma once

#include <memory>

#include "platform/engine/math/vector2.h"
#include "platform/engine/rendering/device/gpu_texture.h"
#include "platform/engine/scene/engine_object.h"

namespace kr {

/// Whether textures filter anisotropically: as each asks, never, or always.
enum class AnisotropicFiltering { Disable, Enable, ForceEnable };
constexpr TypeDecl DeclareType(AnisotropicFiltering) {
  return DeclareEnum("Engine.AnisotropicFiltering", Module::Engine);
}

/// Anything that a shader can sample. Nothing reaches the device before the first draw needs it.
class Texture : public Extends<Texture, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("Engine.Texture", Module::Engine);
  static void Reflect(MemberTable& members);

  virtual GpuTexture::Shape shape() const = 0;
  int width() const { return shape().width; }
  int height() const { return shape().height; }
  TextureDimension dimension() const { return shape().dimension; }
  PixelFormat pixelFormat() const { return shape().format; }
  Vector2 texelSize() const { return {1.f / width(), 1.f / height()}; }

  FilterMode filterMode() const { return filterMode_; }
  void setFilterMode(FilterMode mode) { filterMode_ = mode; }
  TextureWrapMode wrapMode() const { return wrapModeU_; }
  void setWrapMode(TextureWrapMode mode) { wrapModeU_ = wrapModeV_ = mode; }
  TextureWrapMode wrapModeU() const { return wrapModeU_; }
  void setWrapModeU(TextureWrapMode mode) { wrapModeU_ = mode; }
  TextureWrapMode wrapModeV() const { return wrapModeV_; }
  void setWrapModeV(TextureWrapMode mode) { wrapModeV_ = mode; }
  /// Kept for the record: the device repeats the third axis as it does the first.
  TextureWrapMode wrapModeW() const { return wrapModeW_; }
  void setWrapModeW(TextureWrapMode mode) { wrapModeW_ = mode; }

  /// From 0 to 16. Kept for the record: this device filters every texture the same way.
  int anisoLevel() const { return anisoLevel_; }
  void setAnisoLevel(int level);
  /// Kept for the record: the device picks its levels without a bias.
  float mipMapBias() const { return mipMapBias_; }
  void setMipMapBias(float bias) { mipMapBias_ = bias; }

  /// Levels of detail on the device, the full size included.
  int mipmapCount() const;
  /// Whether scripts may read and write the texels in memory.
  virtual bool isReadable() const { return false; }

  /// What the texture takes on the device with all its levels, whether it is there yet or not.
  virtual int64_t storageBytes() const;
  bool isResident() const { return resident_ != nullptr; }

  static AnisotropicFiltering anisotropicFiltering();
  static void setAnisotropicFiltering(AnisotropicFiltering filtering);
  /// How many of the largest levels to leave out. Kept for the record: every level is uploaded.
  static int masterTextureLimit();
  static void setMasterTextureLimit(int limit);

  // What the live textures take. Nothing here streams its levels, so every texture counts as
  // wholly loaded and none as streaming.
  static int64_t currentTextureMemory();
  static int64_t totalTextureMemory();
  static int nonStreamingTextureCount();

  /// Counts the changes to the texels that were made known, so a script can tell whether a
  /// texture that it keeps has changed since it last looked.
  unsigned updateCount() const { return updateCount_; }
  void IncrementUpdateCount() { ++updateCount_; }

  /// The texels on the device, brought up to date.
  GpuTexture& Resident();

 protected:
  void DropReferences() override;

  /// Makes or refills `resident_` as needed.
  virtual void Refresh() = 0;

  std::unique_ptr<GpuTexture> resident_;

 private:
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapModeU_ = TextureWrapMode::Repeat;
  TextureWrapMode wrapModeV_ = TextureWrapMode::Repeat;
  TextureWrapMode wrapModeW_ = TextureWrapMode::Repeat;
  int anisoLevel_ = 1;
  float mipMapBias_ = 0;
  unsigned updateCount_ = 0;
};

}  // namespace kr
