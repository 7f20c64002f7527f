/*
 * Finds places for a set of pictures in one power-of-two area. PackImages tries the pictures at
 * their present size, and halves them all and tries again while nothing fits. Each try runs the
 * shelf placement over candidate widths and heights and keeps the smallest area that works.
 */
#include "platform/engine/rendering/textures/texture_packing.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "base/exception.h"
#include "platform/engine/rendering/device/formats.h"

namespace kr {

namespace {

std::vector<PixelRect> SizesOf(const std::vector<PixelImage>& pictures) {
  std::vector<PixelRect> sizes;
  for (const PixelImage& picture : pictures)
    sizes.push_back({0, 0, picture.width(), picture.height()});
  return sizes;
}

// Two 4 by 4 pictures without padding first fit at 4 by 8. At width 8, height 4 would also do, but
// its area is no smaller, so the narrower layout stays.
std::optional<PackedLayout> PackAtThisSize(const std::vector<PixelImage>& pictures,
                                           const std::vector<bool>& present, int padding,
                                           int largestSide) {
  const std::vector<PixelRect> sizes = SizesOf(pictures);
  std::optional<PackedLayout> best;
  // Only powers of two are tried, so a largest side of 100 allows 64 at most.
  for (int width = 1; width <= largestSide; width *= 2) {
    for (int height = 1; height <= largestSide; height *= 2) {
      // Heights only grow from here, so no later one at this width can beat the best area.
      if (best && int64_t{width} * height >= int64_t{best->width} * best->height) break;
      if (auto places = PlaceSideBySide(sizes, present, padding, width, height)) {
        best = PackedLayout{width, height, std::move(*places), {}};
        break;
      }
    }
  }
  return best;
}

}  // namespace

std::optional<std::vector<PixelRect>> PlaceSideBySide(std::span<const PixelRect> areas,
                                                      const std::vector<bool>& present, int padding,
                                                      int width, int height) {
  std::vector<size_t> order(areas.size());
  std::iota(order.begin(), order.end(), 0);
  // Equal heights keep their given order, which makes the layout repeatable. Sorting indices
  // rather than areas lets each place be stored at its picture's own index.
  std::ranges::stable_sort(order, std::greater(), [&](size_t i) { return areas[i].height; });

  std::vector<PixelRect> places(areas.size());
  int64_t x = 0;
  int64_t y = 0;
  int64_t shelfHeight = 0;
  for (size_t i : order) {
    if (!present[i]) continue;
    const int w = areas[i].width;
    const int h = areas[i].height;
    // With a width of 8 and a padding of 1, two areas 4 wide need 9 texels, so the second starts a
    // new shelf. The padding goes only between areas, and the last one may touch the border.
    if (x > 0 && x + w > width) {
      x = 0;
      y += shelfHeight + padding;
      shelfHeight = 0;
    }
    // An area still too wide here starts at x = 0, so no shelf could hold it.
    if (x + w > width || y + h > height) return std::nullopt;
    places[i] = {static_cast<int>(x), static_cast<int>(y), w, h};
    x += w + padding;
    shelfHeight = std::max<int64_t>(shelfHeight, h);
  }
  return places;
}

PackedLayout PackImages(std::vector<PixelImage> pictures, const std::vector<bool>& present,
                        int padding, int largestSide) {
  padding = std::clamp(padding, 0, 1024);
  largestSide = std::clamp(largestSide, 1, kMaxTextureSize);
  while (true) {
    if (std::optional<PackedLayout> layout =
            PackAtThisSize(pictures, present, padding, largestSide)) {
      layout->images = std::move(pictures);
      return *std::move(layout);
    }
    // Once every picture is a single texel, halving gains nothing, and without this check the loop
    // would never end.
    const bool canShrink = std::ranges::any_of(pictures, [](const PixelImage& picture) {
      return picture.width() > 1 || picture.height() > 1;
    });
    if (!canShrink) throw ArgumentException("The textures do not fit in the largest size.");
    // Halving them all, not just the largest, keeps their sizes in proportion, apart from
    // rounding.
    for (PixelImage& picture : pictures) picture = picture.Halved();
  }
}

}  // namespace kr
