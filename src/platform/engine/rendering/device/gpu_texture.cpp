/*
 * Creates a texture with fixed storage, fills it, sets how it is sampled and reads it back. The
 * constructor allocates the levels and applies the default sampling; Upload fills level 0 and then
 * rebuilds the smaller levels from it. Edits bind the texture on a unit of their own, while Bind
 * goes through Device, which keeps track of the units that shaders sample.
 */
#include "platform/engine/rendering/device/gpu_texture.h"

#include <algorithm>
#include <bit>

#include "base/exception.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/device/gl.h"

namespace kr {

namespace {

// The entries follow the order of PixelFormat, so a new format needs its entry at the same place.
// Alpha8 is stored in the red channel.
GLenum StorageFormat(PixelFormat format) {
  return gl::Translate(format, {GL_R8, GL_R8, GL_RGB8, GL_RGBA8, GL_R16F, GL_RG16F, GL_RGBA16F,
                                GL_R32F, GL_RGBA32F, GL_DEPTH24_STENCIL8});
}

GLenum ChannelsOf(PixelLayout layout) {
  return gl::Translate(layout.channels - 1, {GL_RED, GL_RG, GL_RGB, GL_RGBA});
}

GLenum ChannelTypeOf(PixelLayout layout) {
  // Halving turns 1, 2 and 4 bytes into the indices 0, 1 and 2.
  return gl::Translate(layout.channelBytes / 2, {GL_UNSIGNED_BYTE, GL_HALF_FLOAT, GL_FLOAT});
}

GLint WrapOf(TextureWrapMode mode) {
  return gl::Translate(mode, {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT});
}

}  // namespace

GpuTexture::GpuTexture(const Shape& shape) : shape_(shape) {
  gl::RequireContext();
  glGenTextures(1, &name_);
  BindForEditing();

  const auto longestSide = static_cast<unsigned>(std::max(shape.width, shape.height));
  // Counts the levels down to a single texel: a longest side of 256 gives 9, and so does 300 (300,
  // 150, 75, 37, 18, 9, 4, 2, 1).
  const int levels = shape.mipmaps ? std::bit_width(longestSide) : 1;
  const GLenum storage = StorageFormat(shape.format);
  if (shape.dimension == TextureDimension::Volume) {
    glTexStorage3D(target(), levels, storage, shape.width, shape.height, shape.layers);
  } else {
    // For a cube, this one call allocates all six faces.
    glTexStorage2D(target(), levels, storage, shape.width, shape.height);
  }

  // Sampling returns one for the three colours and takes alpha from the stored red channel.
  if (shape.format == PixelFormat::Alpha8) {
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
      glTexParameteri(target(), channel, GL_ONE);
    }
    glTexParameteri(target(), GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  ApplySampling();
}

GpuTexture::~GpuTexture() {
  // GL may give the freed name to a new texture, which Device would otherwise take for this one,
  // still bound.
  Device::Get().ForgetTexture(name_);
  glDeleteTextures(1, &name_);
}

void GpuTexture::Upload(std::span<const std::byte> texels) {
  const PixelLayout layout = LayoutOf(shape_.format);
  const size_t layerBytes = static_cast<size_t>(shape_.width) * shape_.height * layout.bytes();
  // GL gets only a pointer and reads as much as the shape asks for, so the size is checked first.
  // A 2 by 2 RGBA8 layer takes 16 bytes, and a cube of them 96.
  if (texels.size() != layerBytes * shape_.layers) {
    throw ArgumentException("The texels do not fill the texture.");
  }

  BindForEditing();
  if (shape_.dimension == TextureDimension::Volume) {
    glTexSubImage3D(target(), 0, 0, 0, 0, shape_.width, shape_.height, shape_.layers,
                    ChannelsOf(layout), ChannelTypeOf(layout), texels.data());
  } else {
    const bool isCube = shape_.dimension == TextureDimension::Cube;
    for (int layer = 0; layer < shape_.layers; ++layer) {
      // The targets of the six faces are consecutive numbers, from positive X for layer 0 to
      // negative Z for layer 5.
      glTexSubImage2D(isCube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + layer : GL_TEXTURE_2D, 0, 0, 0,
                      shape_.width, shape_.height, ChannelsOf(layout), ChannelTypeOf(layout),
                      texels.data() + layer * layerBytes);
    }
  }
  GenerateMipmaps();
}

void GpuTexture::GenerateMipmaps() {
  if (!shape_.mipmaps) return;
  BindForEditing();
  glGenerateMipmap(target());
}

void GpuTexture::setSampling(const Sampling& sampling) {
  // This holds from the start, because the constructor has already applied the default sampling.
  if (sampling == sampling_) return;
  sampling_ = sampling;
  BindForEditing();
  ApplySampling();
}

void GpuTexture::Bind(int unit) const {
  Device::Get().BindTexture(unit, target(), name_);
}

PixelFormat GpuTexture::readFormat() const {
  // Reading always asks for four channels, so an R8 texel comes back as 4 bytes and an RHalf texel
  // as 16.
  return LayoutOf(shape_.format).channelBytes == 1 ? PixelFormat::RGBA8 : PixelFormat::RGBAFloat;
}

std::vector<std::byte> GpuTexture::Read(const PixelRect& area) const {
  if (shape_.format == PixelFormat::Depth || shape_.dimension != TextureDimension::Flat) {
    throw NotSupportedException("Only flat colour textures can be read back.");
  }
  const PixelLayout layout = LayoutOf(readFormat());
  std::vector<std::byte> texels(static_cast<size_t>(area.width) * area.height * layout.bytes());

  // The software driver's own wait can miss queued drawing into a texture that is also sampled.
  glFinish();
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
  // Swizzles affect sampling only, so the alpha of an Alpha8 texture comes back in red.
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, ChannelTypeOf(layout),
               texels.data());
  // Deleting a bound framebuffer sets the read binding back to zero; the draw binding is never
  // touched here.
  glDeleteFramebuffers(1, &framebuffer);
  return texels;
}

unsigned GpuTexture::target() const {
  return gl::Translate(shape_.dimension, {GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP});
}

// On a unit that no shader samples, since a texture may be uploaded in the middle of a draw.
void GpuTexture::BindForEditing() const {
  // Shaders sample units 0 to 15, so this is unit 16, and the bindings of a draw under way
  // survive.
  glActiveTexture(GL_TEXTURE0 + Device::kTextureUnits);
  glBindTexture(target(), name_);
}

void GpuTexture::ApplySampling() {
  // Depth cannot be filtered: asking for it would make the texture sample as black.
  const FilterMode filter =
      shape_.format == PixelFormat::Depth ? FilterMode::Point : sampling_.filter;
  // Magnifying uses level 0 alone, so trilinear is the same as bilinear here.
  const GLint magnifying = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  const GLint acrossLevels = gl::Translate(
      filter, {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR});
  glTexParameteri(target(), GL_TEXTURE_MAG_FILTER, magnifying);
  glTexParameteri(target(), GL_TEXTURE_MIN_FILTER, shape_.mipmaps ? acrossLevels : magnifying);
  glTexParameteri(target(), GL_TEXTURE_WRAP_S, WrapOf(sampling_.wrapU));
  glTexParameteri(target(), GL_TEXTURE_WRAP_T, WrapOf(sampling_.wrapV));
  // Sampling describes two axes; the third, which flat textures lack, follows the first.
  glTexParameteri(target(), GL_TEXTURE_WRAP_R, WrapOf(sampling_.wrapU));
}

}  // namespace kr
