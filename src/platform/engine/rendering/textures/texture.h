#pragma once

#include <memory>

#include "platform/engine/math/vector2.h"
#include "platform/engine/rendering/device/gpu_texture.h"
#include "platform/engine/scene/engine_object.h"

namespace kr {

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
  unsigned updateCount_ = 0;
};

}  // namespace kr
