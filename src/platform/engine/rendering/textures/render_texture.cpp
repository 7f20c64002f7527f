#include "platform/engine/rendering/textures/render_texture.h"

#include <algorithm>
#include <bit>

#include "base/exception.h"
#include "base/members.h"
#include "base/service.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/instance_ids.h"
#include "platform/engine/rendering/textures/render_texture_pool.h"
#include "platform/engine/services/screen.h"

namespace kr {

namespace {

/// Indexed by `RenderTextureFormat`.
constexpr PixelFormat kPixelFormats[] = {
    PixelFormat::RGBA8,     PixelFormat::Depth,    PixelFormat::RGBAHalf, PixelFormat::R8,
    PixelFormat::RHalf,     PixelFormat::RGHalf,   PixelFormat::RFloat,   PixelFormat::RGBA8,
    PixelFormat::RGBAFloat, PixelFormat::RGBAHalf,
};

struct ScreenTexture {
  Ref<RenderTexture> texture;
};

void Check(const RenderTextureDescriptor& descriptor) {
  CheckTextureSize(descriptor.width, descriptor.height);
  if (!RenderTexture::SupportsFormat(descriptor.format)) {
    throw ArgumentException("There is no such render texture format.");
  }
  // A script's own descriptor starts as zeros, which count as one slice.
  if (descriptor.dimension != TextureDimension::Flat || descriptor.volumeDepth > 1) {
    throw NotSupportedException("Render textures here are flat, of one slice.");
  }
}

}  // namespace

void RenderTextureDescriptor::Reflect(MemberTable& members) {
  members.Field<&RenderTextureDescriptor::width>("width");
  members.Field<&RenderTextureDescriptor::height>("height");
  members.Field<&RenderTextureDescriptor::depthBits>("depthBits");
  members.Field<&RenderTextureDescriptor::format>("format");
  members.Field<&RenderTextureDescriptor::mipmaps>("mipmaps");
}

int RenderTextureDescriptor::mipCount() const {
  return hasMipmaps() ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
}

Ref<RenderTexture> RenderBuffer::GetTexture() const {
  return InstanceIds::Find<RenderTexture>(textureId);
}

void RenderTexture::Reflect(MemberTable& members) {
  members.Field<&RenderTexture::descriptor_>("descriptor");
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor) : descriptor_(descriptor) {
  Check(descriptor);
  setWrapMode(TextureWrapMode::Clamp);
}

bool RenderTexture::SupportsFormat(RenderTextureFormat format) {
  return static_cast<size_t>(format) < std::size(kPixelFormats);
}

Ref<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
  return Service<RenderTexturePool>().Take(descriptor);
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
  if (auto* pool = ExistingService<RenderTexturePool>()) pool->HandBack(texture);
}

Ref<RenderTexture> RenderTexture::active() {
  const Ref<RenderTexture> target = Service<Painter>().colorTarget();
  return target && target != Service<ScreenTexture>().texture ? target : nullptr;
}

void RenderTexture::setActive(const Ref<RenderTexture>& texture) {
  Service<Painter>().SetTarget(texture);
}

Ref<RenderTexture> RenderTexture::OrScreen(const Ref<RenderTexture>& texture) {
  if (texture) return texture;
  Ref<RenderTexture>& screen = Service<ScreenTexture>().texture;
  if (!screen) screen = New<RenderTexture>();
  screen->setDescriptor({Screen::width(), Screen::height(), 24});
  return screen;
}

GpuTexture::Shape RenderTexture::shape() const {
  const size_t index = CheckIndex(static_cast<int>(format()), std::size(kPixelFormats));
  return {.format = kPixelFormats[index],
          .width = descriptor_.width,
          .height = descriptor_.height,
          .mipmaps = descriptor_.hasMipmaps() && format() != RenderTextureFormat::Depth};
}

void RenderTexture::setWidth(int width) {
  Change([&](RenderTextureDescriptor& changed) { changed.width = width; });
}

void RenderTexture::setHeight(int height) {
  Change([&](RenderTextureDescriptor& changed) { changed.height = height; });
}

void RenderTexture::setDepthBits(int bits) {
  Change([&](RenderTextureDescriptor& changed) { changed.depthBits = bits; });
}

void RenderTexture::setFormat(RenderTextureFormat format) {
  Change([&](RenderTextureDescriptor& changed) { changed.format = format; });
}

void RenderTexture::setUseMipMap(bool use) {
  Change([&](RenderTextureDescriptor& changed) { changed.setHasMipmaps(use); });
}

void RenderTexture::setDescriptor(const RenderTextureDescriptor& descriptor) {
  if (descriptor == descriptor_) return;
  Check(descriptor);
  descriptor_ = descriptor;
  ReleaseStorage();
}

RenderBuffer RenderTexture::buffer() {
  return {InstanceIds::Of(this)};
}

void RenderTexture::ReleaseStorage() {
  resident_.reset();
  depth_.reset();
}

PixelImage RenderTexture::Read(const PixelRect& area) {
  CheckRange(area.x, area.width, width());
  CheckRange(area.y, area.height, height());
  const GpuTexture& storage = Resident();
  PixelImage image(storage.readFormat(), area.width, area.height);
  std::ranges::copy(storage.Read(area), image.bytes().begin());
  return image;
}

GpuTexture* RenderTexture::colorStorage() {
  return format() == RenderTextureFormat::Depth ? nullptr : &Resident();
}

GpuTexture* RenderTexture::depthStorage() {
  GpuTexture& storage = Resident();
  return format() == RenderTextureFormat::Depth ? &storage : depth_.get();
}

void RenderTexture::DropReferences() {
  ReleaseStorage();
  Super::DropReferences();
}

void RenderTexture::Refresh() {
  if (resident_) return;
  Check(descriptor_);  // A bundle may have set it.
  resident_ = std::make_unique<GpuTexture>(shape());
  if (depthBits() > 0 && format() != RenderTextureFormat::Depth) {
    depth_ = std::make_unique<GpuTexture>(GpuTexture::Shape{PixelFormat::Depth, width(), height()});
  }

  Device& device = Device::Get();
  device.SetTarget(colorStorage(), depthStorage());
  device.SetScissor(std::nullopt);
  device.Clear(std::array<float, 4>{}, 1.f);
}

}  // namespace kr
