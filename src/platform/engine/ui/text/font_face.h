#pragma once

#include <filesystem>
#include <vector>

#include "platform/engine/ui/text/face_info.h"
#include "platform/engine/ui/text/font_style.h"
#include "platform/engine/ui/text/glyph.h"

namespace kr {

/// The coverage of one glyph, a byte to a pixel, from the bottom row up.
struct GlyphBitmap {
  GlyphMetrics metrics;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
};

/// The contents of a font file, and the rasteriser's view of them. Sizes are pixels to the em and
/// are kept within 1 to `kLargestSize`.
class FontFace : public Object {
 public:
  static constexpr int kLargestSize = 500;

  /// Throws an invalid-data exception unless the bytes are a scalable font.
  explicit FontFace(std::string file);
  ~FontFace() override;

  /// The typeface that is installed beside the program.
  static Ref<FontFace> Default();
  static std::filesystem::path DefaultFile();

  FaceInfo InfoAt(int size) const;
  /// 0, the face's mark for a missing glyph, if it does not have the character.
  uint32_t GlyphIndexOf(char32_t character) const;
  GlyphBitmap Render(uint32_t glyphIndex, int size, FontStyle style = FontStyle::Normal) const;
  /// What to add to the advance between two glyphs.
  float Kerning(uint32_t leftIndex, uint32_t rightIndex, int size) const;

 private:
  std::string file_;
};

/// The rasteriser that all faces share. It starts on first use.
struct FontEngine {
  /// Frees all that it holds. Faces stay good: each is opened again when it is next needed.
  static void Destroy();
};

}  // namespace kr
