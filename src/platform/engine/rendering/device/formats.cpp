/*
 * Gives the channel count and bytes per channel of each pixel format, from which texture uploads
 * and readbacks work out their sizes.
 */
#include "platform/engine/rendering/device/formats.h"

#include "base/exception.h"

namespace kr {

PixelLayout LayoutOf(PixelFormat format) {
  switch (format) {
    case PixelFormat::Alpha8:
    case PixelFormat::R8:
      return {1, 1};
    case PixelFormat::RGB8:
      return {3, 1};
    case PixelFormat::RGBA8:
      return {4, 1};
    case PixelFormat::RHalf:
      return {1, 2};
    case PixelFormat::RGHalf:
      return {2, 2};
    case PixelFormat::RGBAHalf:
      return {4, 2};
    case PixelFormat::RFloat:
    case PixelFormat::Depth:
      return {1, 4};
    case PixelFormat::RGBAFloat:
      return {4, 4};
  }
  // Every enumerator returns above, so only a number cast to the enum gets here.
  throw ArgumentException("There is no such pixel format.");
}

}  // namespace kr
