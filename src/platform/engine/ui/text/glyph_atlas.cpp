/*
 * Packs glyph bitmaps into a square texture, in rows of fixed height. Add takes a place from
 * FindShelf, pastes the pixels there and applies the texture; when nothing fits, the caller has to
 * Grow or Clear and add again. Shelves are kept in pixels, so they stay valid when the side
 * doubles.
 */
#include "platform/engine/ui/text/glyph_atlas.h"

#include <cstring>

#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr {
namespace {

/// Keeps filtering from reaching a neighbour.
constexpr int kGap = 1;
/// Shelves come in heights of this step, so that similar glyphs share one.
constexpr int kShelfStep = 8;

}  // namespace

GlyphAtlas::GlyphAtlas(int side) : side_(side) {
  Clear();
}

// Depends on the current side: x = 64 gives 0.25 at a side of 256, but 0.125 after Grow.
Rect GlyphAtlas::UvOf(GlyphRect rect) const {
  const float texel = 1.f / side_;
  return {rect.x * texel, rect.y * texel, rect.width * texel, rect.height * texel};
}

std::optional<GlyphRect> GlyphAtlas::Add(const GlyphBitmap& bitmap) {
  if (bitmap.coverage.empty()) return GlyphRect();
  Shelf* shelf = FindShelf(bitmap.width + kGap, bitmap.height + kGap);
  if (!shelf) return std::nullopt;
  const GlyphRect rect{shelf->usedWidth, shelf->y, bitmap.width, bitmap.height};
  shelf->usedWidth += bitmap.width + kGap;

  PixelImage pixels(PixelFormat::Alpha8, bitmap.width, bitmap.height);
  std::memcpy(pixels.bytes().data(), bitmap.coverage.data(), pixels.bytes().size());
  texture_->image().Paste(pixels, rect.x, rect.y);
  texture_->Apply();
  return rect;
}

void GlyphAtlas::Grow() {
  const PixelImage before = texture_->image();
  texture_->Resize(2 * side_, 2 * side_);
  side_ *= 2;
  texture_->image().Paste(before, 0, 0);
  texture_->Apply();
}

void GlyphAtlas::Clear() {
  shelves_.clear();
  if (!texture_ || !texture_->isReadable()) texture_ = New<Texture2D>(1, 1, PixelFormat::Alpha8);
  texture_->setWrapMode(TextureWrapMode::Clamp);
  texture_->Resize(side_, side_);
  texture_->Apply();
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
  // Rounds up to the step: a glyph 13 high plus the gap is 14, which takes a shelf of 16.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.usedWidth + width <= side_) return &shelf;
  }
  const int y = shelves_.empty() ? kGap : shelves_.back().y + shelves_.back().height;
  if (y + height > side_ || kGap + width > side_) return nullptr;
  // The pointer returned is good only until another shelf is added, which may move them all.
  shelves_.push_back({y, height, kGap});
  return &shelves_.back();
}

}  // namespace kr
