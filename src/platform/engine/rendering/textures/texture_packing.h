#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/engine/rendering/textures/pixel_image.h"

namespace kr {

/// Pictures placed side by side in one area.
struct PackedLayout {
  int width = 1;
  int height = 1;
  /// One for each picture, where it lies; empty for an absent one.
  std::vector<PixelRect> places;
  /// The pictures as placed: halved as often as it took to make them fit.
  std::vector<PixelImage> images;
};

/// Places the present areas (by their sizes) in rows, tallest first, `padding` apart, within
/// `width` by `height`; nothing if they do not fit.
std::optional<std::vector<PixelRect>> PlaceSideBySide(std::span<const PixelRect> areas,
                                                      const std::vector<bool>& present, int padding,
                                                      int width, int height);

/// Shelf-packs the present pictures, `padding` texels apart, into the smallest area whose sides
/// are powers of two up to `largestSide`, halving all of them until they fit. Throws an argument
/// exception if even single texels do not.
PackedLayout PackImages(std::vector<PixelImage> pictures, const std::vector<bool>& present,
                        int padding, int largestSide);

}  // namespace kr
