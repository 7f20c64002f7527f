/*
 * Checks a copy between two textures and then takes one of two routes. If the destination keeps
 * its texels in memory, the source area is read into a separate image and written from there texel
 * by texel; otherwise both textures are resolved to device storage and the device copies between
 * them. `CopyAll` loops over `Copy`, so both obey the same checks, but it may have finished some
 * levels before a later one throws.
 */
#include "platform/engine/rendering/commands/texture_copy.h"

#include <algorithm>
#include <bit>

#include "base/exception.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/rendering/textures/stored_texture.h"

namespace kr {

namespace {

bool IsStored(const Texture& texture) {
  return dynamic_cast<const StoredTexture*>(&texture) != nullptr;
}

// The chain halves the longer side down to 1, so its length is the bit width of that side: 256 by
// 64 gives 9 levels.
int LevelCountOf(const GpuTexture::Shape& shape) {
  return shape.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(shape.width, shape.height)))
                       : 1;
}

/// What the element and level of the texture hold, checked against its shape.
PixelRect LevelOf(const Texture& texture, int element, int mip) {
  const GpuTexture::Shape shape = texture.shape();
  if (shape.format == PixelFormat::Depth) {
    throw NotSupportedException("Depth textures are copied by their own passes.");
  }
  CheckRange(element, 1, shape.layers);
  CheckRange(mip, 1, IsStored(texture) ? 1 : LevelCountOf(shape));
  // The shorter side reaches 1 first and stays there: 256 by 64 at level 7 shifts to 2 by 0, which
  // becomes 2 by 1.
  return {0, 0, std::max(shape.width >> mip, 1), std::max(shape.height >> mip, 1)};
}

void CheckInside(const PixelRect& part, const PixelRect& level) {
  CheckRange(part.x, part.width, level.width);
  CheckRange(part.y, part.height, level.height);
}

/// The texels of an area, read where the texture keeps them.
PixelImage ReadArea(Texture& texture, int element, const PixelRect& area) {
  if (const auto* stored = dynamic_cast<const StoredTexture*>(&texture)) {
    const PixelImage& image = stored->image();
    // The texels go into an image of their own, so a later write into the same texture cannot
    // disturb them.
    PixelImage part(PixelFormat::RGBAFloat, area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
      for (int x = 0; x < area.width; ++x) {
        part.Set(part.IndexOf(x, y), image.Get(image.IndexOf(area.x + x, area.y + y, element)));
      }
    }
    return part;
  }
  if (element != 0) throw NotSupportedException("Only flat textures are read from the device.");
  const GpuTexture& storage = texture.Resident();
  // Taking the storage's read format lets the bytes from `Read` go in unchanged.
  PixelImage part(storage.readFormat(), area.width, area.height);
  std::ranges::copy(storage.Read(area), part.bytes().begin());
  return part;
}

void WriteStored(StoredTexture& texture, int element, const PixelImage& texels, Vector2Int to) {
  PixelImage& image = texture.image();
  for (int y = 0; y < texels.height(); ++y) {
    for (int x = 0; x < texels.width(); ++x) {
      image.Set(image.IndexOf(to.x + x, to.y + y, element), texels.Get(texels.IndexOf(x, y)));
    }
  }
  texture.Apply();
}

GpuTexture& ColorStorageOf(Texture& texture) {
  if (auto* target = Cast<RenderTexture>(&texture)) return *target->colorStorage();
  return texture.Resident();
}

}  // namespace

void TextureCopy::Copy(const Ref<Texture>& source, const Area& from,
                       const Ref<Texture>& destination, int element, int mip, Vector2Int to) {
  if (!source) ThrowArgumentNull("source");
  if (!destination) ThrowArgumentNull("destination");
  const PixelRect sourceLevel = LevelOf(*source, from.element, from.mip);
  const PixelRect area =
      from.rect ? PixelRect{from.rect->x, from.rect->y, from.rect->width, from.rect->height}
                : sourceLevel;
  CheckInside(area, sourceLevel);
  // Nothing is scaled, so the area needs its full size at the destination: 64 texels placed at x
  // 200 need a level at least 264 wide.
  CheckInside({to.x, to.y, area.width, area.height}, LevelOf(*destination, element, mip));
  // An empty area does nothing, but only after the checks, so a bad element or level still throws.
  if (area.width == 0 || area.height == 0) return;

  if (auto* stored = dynamic_cast<StoredTexture*>(destination.get())) {
    return WriteStored(*stored, element, ReadArea(*source, from.element, area), to);
  }
  // Only destinations on the device get here; a stored texture may be copied onto itself, because
  // its texels were read out first.
  if (source == destination && from.element == element && from.mip == mip) {
    throw InvalidOperationException("A level of a texture cannot be copied onto itself.");
  }
  Device::Get().CopyColor(ColorStorageOf(*source), from.element, from.mip, area,
                          ColorStorageOf(*destination), element, mip, to.x, to.y);
}

void TextureCopy::CopyAll(const Ref<Texture>& source, const Ref<Texture>& destination) {
  if (!source) ThrowArgumentNull("source");
  if (!destination) ThrowArgumentNull("destination");
  const GpuTexture::Shape from = source->shape();
  const GpuTexture::Shape to = destination->shape();
  if (from.width != to.width || from.height != to.height || from.layers != to.layers) {
    throw ArgumentException("The textures differ in size.");
  }
  // Counts by the same rule as `LevelOf`, so the loop asks for no level that it would refuse.
  const auto levels = [](const Texture& texture) {
    return IsStored(texture) ? 1 : LevelCountOf(texture.shape());
  };
  const int mips = std::min(levels(*source), levels(*destination));
  for (int element = 0; element < from.layers; ++element) {
    for (int mip = 0; mip < mips; ++mip)
      Copy(source, {element, mip}, destination, element, mip, {});
  }
}

}  // namespace kr
