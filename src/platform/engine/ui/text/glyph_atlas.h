#pragma once

#include <optional>

#include "platform/engine/math/rect.h"
#include "platform/engine/ui/text/font_face.h"

namespace kr {

class Texture2D;

/// A square alpha texture that is filled with glyphs, shelf by shelf. The texture stays the same
/// object for as long as nobody destroys it or makes it unreadable.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int side);

  const Ref<Texture2D>& texture() const { return texture_; }
  int side() const { return side_; }
  Rect UvOf(GlyphRect rect) const;

  /// Nothing if there is no room. A glyph without pixels takes none.
  std::optional<GlyphRect> Add(const GlyphBitmap& bitmap);
  /// Doubles the side. Glyphs keep their pixels, and so get other texture coordinates.
  void Grow();
  void Clear();

 private:
  struct Shelf {
    int y;
    int height;
    int usedWidth;
  };

  Shelf* FindShelf(int width, int height);

  int side_;
  Ref<Texture2D> texture_;
  std::vector<Shelf> shelves_;
};

}  // namespace kr
