/*
 * Keeps a render texture's descriptor and its device storage in step. Each setter edits a copy
 * through Change, and setDescriptor then checks it, stores it and drops the storage, so a refused
 * value alters nothing. Refresh makes the colour and depth storage again from the descriptor,
 * cleared, and the methods that need storage ask for it through Resident(). Temporary textures
 * come from the RenderTexturePool service, and the Painter service holds the current target. One
 * texture stands in for the screen, and active() reports it as null.
 */
#include "platform/engine/rendering/textures/render_texture.h"

#include <algorithm>
#include <bit>

#include "base/exception.h"
#include "base/members.h"
#include "base/service.h"
#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/instance_ids.h"
#include "platform/engine/rendering/materials/shader.h"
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

// Held as a service, so that OrScreen and active() see the same texture and the latter can tell
// the screen from a real target.
struct ScreenTexture {
  Ref<RenderTexture> texture;
};

// Runs before a descriptor is taken over, and again in Refresh. It leaves depth bits and sample
// count unchecked.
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

// Takes the first match, so formats listed twice come back under their lower value: RGBA8 gives
// RGBA8 (0), never Default (7), and RGBAHalf gives 2, never DefaultHdr (9).
RenderTextureFormat RenderTextureFormatOf(PixelFormat format) {
  const auto* found = std::ranges::find(kPixelFormats, format);
  if (found == std::end(kPixelFormats)) {
    throw ArgumentException("No render texture stores texels in that format.");
  }
  // The position in the table is the enum's value, which holds only while the table keeps the
  // enum's order without gaps.
  return static_cast<RenderTextureFormat>(found - std::begin(kPixelFormats));
}

// An unknown format reads as RGBA8 here instead of throwing; shape() checks the index when storage
// is to be made.
PixelFormat RenderTextureDescriptor::graphicsFormat() const {
  const size_t index = static_cast<size_t>(format);
  return index < std::size(kPixelFormats) ? kPixelFormats[index] : PixelFormat::RGBA8;
}

void RenderTextureDescriptor::Reflect(MemberTable& members) {
  members.Field<&RenderTextureDescriptor::width>("width");
  members.Field<&RenderTextureDescriptor::height>("height");
  members.Field<&RenderTextureDescriptor::depthBits>("depthBits");
  members.Field<&RenderTextureDescriptor::format>("format");
  members.Field<&RenderTextureDescriptor::mipmaps>("mipmaps");
}

// Any positive depth counts, so 16 bits also report Depth24Stencil8. The Depth format reports it
// even with `depthBits` at 0.
DepthStencilFormat RenderTextureDescriptor::depthStencilFormat() const {
  return depthBits > 0 || format == RenderTextureFormat::Depth ? DepthStencilFormat::Depth24Stencil8
                                                               : DepthStencilFormat::None;
}

void RenderTextureDescriptor::setDepthStencilFormat(DepthStencilFormat depth) {
  switch (depth) {
    case DepthStencilFormat::None:
      depthBits = 0;
      return;
    case DepthStencilFormat::Depth24Stencil8:
      depthBits = 24;
      return;
  }
  // Both named values return above, so only a number cast from outside the enum gets here.
  throw ArgumentException("No render texture has that depth format.");
}

StencilFormat RenderTextureDescriptor::stencilFormat() const {
  return depthStencilFormat() == DepthStencilFormat::None ? StencilFormat::None
                                                          : StencilFormat::Stencil8;
}

void RenderTextureDescriptor::setStencilFormat(StencilFormat stencil) {
  switch (stencil) {
    case StencilFormat::None:
      return;
    case StencilFormat::Stencil8:
      // Depth that is already there stays as it is: 16 bits remain 16, and a Depth texture keeps
      // its 0.
      if (depthStencilFormat() == DepthStencilFormat::None) depthBits = 24;
      return;
  }
  throw ArgumentException("No render texture has that stencil format.");
}

// Each switch that is on adds its own bit: mipmaps with sRGB give 1 | 4 = 5.
RenderTextureCreationFlags RenderTextureDescriptor::flags() const {
  using Flags = RenderTextureCreationFlags;
  const std::pair<bool, Flags> switches[] = {
      {hasMipmaps(), Flags::MipMap},
      {generatesMipmaps(), Flags::AutoGenerateMips},
      {srgb(), Flags::SRGB},
      {shaderWritable(), Flags::EnableRandomWrite},
      {useDynamicScale(), Flags::DynamicallyScalable},
      {bindMS(), Flags::BindMS},
  };
  int bits = 0;
  for (const auto& [on, flag] : switches) bits |= on ? static_cast<int>(flag) : 0;
  return static_cast<Flags>(bits);
}

// The longer side decides. For 300 by 200, bit_width(300) is 9, matching the sides 300, 150, 75,
// 37, 18, 9, 4, 2 and 1.
int RenderTextureDescriptor::mipCount() const {
  return hasMipmaps() ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
}

Ref<RenderTexture> RenderBuffer::GetTexture() const {
  return InstanceIds::Find<RenderTexture>(textureId);
}

// Names the field itself, so a value that arrives this way does not pass through setDescriptor;
// Refresh checks it before it makes storage.
void RenderTexture::Reflect(MemberTable& members) {
  members.Field<&RenderTexture::descriptor_>("descriptor");
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor) : descriptor_(descriptor) {
  Check(descriptor);
  setWrapMode(TextureWrapMode::Clamp);
}

// The cast turns a negative value into a huge one, so a single comparison refuses both ends.
bool RenderTexture::SupportsFormat(RenderTextureFormat format) {
  return static_cast<size_t>(format) < std::size(kPixelFormats);
}

bool RenderTexture::SupportsStencil(const Ref<RenderTexture>& texture) {
  return texture && (texture->depthBits() > 0 || texture->format() == RenderTextureFormat::Depth);
}

Ref<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
  return Service<RenderTexturePool>().Take(descriptor);
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
  // Asks for an existing pool only: without one, no texture can have come from it, and there is no
  // need to make one.
  if (auto* pool = ExistingService<RenderTexturePool>()) pool->HandBack(texture);
}

// The result can be handed back to setActive later, null included, to return to the same target.
Ref<RenderTexture> RenderTexture::active() {
  const Ref<RenderTexture> target = Service<Painter>().colorTarget();
  return target && target != Service<ScreenTexture>().texture ? target : nullptr;
}

void RenderTexture::setActive(const Ref<RenderTexture>& texture) {
  Service<Painter>().SetTarget(texture);
}

Ref<RenderTexture> RenderTexture::OrScreen(const Ref<RenderTexture>& texture) {
  if (texture) return texture;
  // A reference, so that the texture made below stays in the service for later calls.
  Ref<RenderTexture>& screen = Service<ScreenTexture>().texture;
  if (!screen) screen = New<RenderTexture>();
  // Runs at each call to follow the screen's size. While that is unchanged the descriptors are
  // equal and the storage survives.
  screen->setDescriptor({Screen::width(), Screen::height(), 24});
  return screen;
}

// A Depth texture gets no mipmaps here, even if its descriptor asks for them.
GpuTexture::Shape RenderTexture::shape() const {
  const size_t index = CheckIndex(static_cast<int>(format()), std::size(kPixelFormats));
  return {.format = kPixelFormats[index],
          .width = descriptor_.width,
          .height = descriptor_.height,
          .mipmaps = descriptor_.hasMipmaps() && format() != RenderTextureFormat::Depth};
}

// Setting the present width again gives an equal descriptor and keeps the storage. A width of 0
// throws before anything changes.
void RenderTexture::setWidth(int width) {
  Change([&](RenderTextureDescriptor& changed) { changed.width = width; });
}

void RenderTexture::setHeight(int height) {
  Change([&](RenderTextureDescriptor& changed) { changed.height = height; });
}

// Going from 16 to 24 bits counts as a change and drops the storage, though Refresh makes the same
// kind of depth for both.
void RenderTexture::setDepthBits(int bits) {
  Change([&](RenderTextureDescriptor& changed) { changed.depthBits = bits; });
}

void RenderTexture::setFormat(RenderTextureFormat format) {
  Change([&](RenderTextureDescriptor& changed) { changed.format = format; });
}

void RenderTexture::setUseMipMap(bool use) {
  Change([&](RenderTextureDescriptor& changed) { changed.setHasMipmaps(use); });
}

void RenderTexture::setAutoGenerateMips(bool generates) {
  Change([&](RenderTextureDescriptor& changed) { changed.setGeneratesMipmaps(generates); });
}

// Check does not look at the sample count, so the methods that take one as an argument call this
// first.
void RenderTexture::CheckSampleCount(int samples) {
  if (samples != 1 && samples != 2 && samples != 4 && samples != 8) {
    throw ArgumentException("A render texture takes 1, 2, 4 or 8 samples a pixel.");
  }
}

// Colours and samples become part of the descriptor that the pool compares, so a request for 4
// samples never reuses a texture made for 1. Default and Linear both leave the sRGB switch off.
Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                               RenderTextureFormat format,
                                               RenderTextureReadWrite colors, int samples) {
  CheckSampleCount(samples);
  RenderTextureDescriptor descriptor{width, height, depthBits, format};
  descriptor.setSrgb(colors == RenderTextureReadWrite::sRGB);
  descriptor.sampleCount = samples;
  return GetTemporary(descriptor);
}

void RenderTexture::SetGlobalShaderProperty(const String& name) {
  Shader::globals().SetTexture(PropertyId(name), Ref<Texture>(this));
}

void RenderTexture::setAntiAliasing(int samples) {
  CheckSampleCount(samples);
  Change([&](RenderTextureDescriptor& changed) { changed.sampleCount = samples; });
}

// Descriptors compare by every field, so a switch that is only kept for the record still drops the
// storage when it changes.
void RenderTexture::setEnableRandomWrite(bool writable) {
  Change([&](RenderTextureDescriptor& changed) { changed.setShaderWritable(writable); });
}

// 0 and 1 both pass Check, and 2 throws. Moving between 0 and 1 is still a change.
void RenderTexture::setVolumeDepth(int depth) {
  Change([&](RenderTextureDescriptor& changed) { changed.volumeDepth = depth; });
}

void RenderTexture::setDimension(TextureDimension dimension) {
  Change([&](RenderTextureDescriptor& changed) { changed.dimension = dimension; });
}

// A format without a match throws while the copy is being edited, before setDescriptor is reached.
void RenderTexture::setGraphicsFormat(PixelFormat format) {
  Change([&](RenderTextureDescriptor& changed) { changed.setGraphicsFormat(format); });
}

void RenderTexture::setMemorylessMode(RenderTextureMemoryless mode) {
  Change([&](RenderTextureDescriptor& changed) { changed.memoryless = mode; });
}

void RenderTexture::setVrUsage(VRTextureUsage usage) {
  Change([&](RenderTextureDescriptor& changed) { changed.vrUsage = usage; });
}

void RenderTexture::setUseDynamicScale(bool value) {
  Change([&](RenderTextureDescriptor& changed) { changed.setUseDynamicScale(value); });
}

void RenderTexture::setBindTextureMS(bool value) {
  Change([&](RenderTextureDescriptor& changed) { changed.setBindMS(value); });
}

// The casts are needed because has_single_bit takes unsigned types only. 256 by 64 passes; 300 by
// 256 does not.
bool RenderTexture::isPowerOfTwo() const {
  return std::has_single_bit(static_cast<unsigned>(width())) &&
         std::has_single_bit(static_cast<unsigned>(height()));
}

bool RenderTexture::Create() {
  Resident();
  return IsCreated();
}

void RenderTexture::ResolveAntiAliasedSurface(const Ref<RenderTexture>& target) {
  if (!target || target.object() == this) return;
  // Blit draws into `target`, so the current target is noted first and set again afterwards.
  const Ref<RenderTexture> drawnInto = active();
  Drawing::Blit(Ref<RenderTexture>(this), target);
  setActive(drawnInto);
}

// Adds the separate depth buffer, which the base class does not know of. A Depth texture has none,
// as its texels are the depth. Widening the first factor to 64 bits keeps the product from
// overflowing an int.
int64_t RenderTexture::storageBytes() const {
  const bool separateDepth = depthBits() > 0 && format() != RenderTextureFormat::Depth;
  const int64_t depthBytes =
      separateDepth ? int64_t{width()} * height() * LayoutOf(PixelFormat::Depth).bytes() : 0;
  return Texture::storageBytes() + depthBytes;
}

// The order matters: an equal descriptor must not cost the storage, and Check must throw before
// the old descriptor is overwritten.
void RenderTexture::setDescriptor(const RenderTextureDescriptor& descriptor) {
  if (descriptor == descriptor_) return;
  Check(descriptor);
  descriptor_ = descriptor;
  ReleaseStorage();
}

RenderBuffer RenderTexture::buffer() {
  return {InstanceIds::Of(this)};
}

// Both go together. Refresh sets depth_ only when separate depth is wanted, so an old one left
// here would still be returned by depthStorage() after the depth bits were set to 0.
void RenderTexture::ReleaseStorage() {
  resident_.reset();
  depth_.reset();
}

PixelImage RenderTexture::Read(const PixelRect& area) {
  CheckRange(area.x, area.width, width());
  CheckRange(area.y, area.height, height());
  const GpuTexture& storage = Resident();
  PixelImage image(storage.readFormat(), area.width, area.height);
  // The copy is bounded by its source alone, so the image must have the storage's read format and
  // the area's size to have room for it.
  std::ranges::copy(storage.Read(area), image.bytes().begin());
  return image;
}

GpuTexture* RenderTexture::colorStorage() {
  return format() == RenderTextureFormat::Depth ? nullptr : &Resident();
}

GpuTexture* RenderTexture::depthStorage() {
  // Comes before depth_ is read, because Refresh is what fills it.
  GpuTexture& storage = Resident();
  return format() == RenderTextureFormat::Depth ? &storage : depth_.get();
}

void RenderTexture::DropReferences() {
  ReleaseStorage();
  Super::DropReferences();
}

// Does nothing while there is storage, so what was drawn is kept until ReleaseStorage.
void RenderTexture::Refresh() {
  if (resident_) return;
  Check(descriptor_);  // A bundle may have set it.
  resident_ = std::make_unique<GpuTexture>(shape());
  // With the Depth format the main storage already serves as depth, whatever the depth bits say.
  if (depthBits() > 0 && format() != RenderTextureFormat::Depth) {
    depth_ = std::make_unique<GpuTexture>(GpuTexture::Shape{PixelFormat::Depth, width(), height()});
  }

  Device& device = Device::Get();
  // Both calls go through Resident() again; resident_ is set by now, so a nested Refresh returns
  // at once.
  device.SetTarget(colorStorage(), depthStorage());
  // A scissor left from earlier drawing could limit the clear to a part of the texture.
  device.SetScissor(std::nullopt);
  device.Clear(std::array<float, 4>{}, 1.f);
}

}  // namespace kr
