/*
 * Turns the bytes of a font file into glyph bitmaps, measures and kerning through FreeType. One
 * shared Rasteriser holds the library and an open FT_Face per file, keyed by the address of the
 * string that owns the bytes. Size-dependent calls go through OpenAt, because a face has just one
 * current size and one glyph slot. What they read from it must be copied out before the next call
 * changes it.
 */
#include "platform/engine/ui/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "base/exception.h"
#include "base/service.h"
#include "platform/engine/services/files.h"

namespace kr {
namespace {

/// The library counts in sixty-fourths of a pixel.
constexpr float kUnitsPerPixel = 64;
/// Only a damaged font has a glyph that is larger.
constexpr FT_Pos kLargestGlyph = 4 * FontFace::kLargestSize * 64;

class Rasteriser {
 public:
  ~Rasteriser() { Stop(); }

  // FreeType does not copy the bytes, so `file` must stay alive, unchanged and at the same address
  // until Close or Stop. A failed open leaves no entry behind.
  FT_Face Open(const std::string& file) {
    if (const auto found = faces_.find(&file); found != faces_.end()) return found->second;
    if (!library_ && FT_Init_FreeType(&library_) != 0) throw OutOfMemoryException();

    FT_Face face = nullptr;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
    if (FT_New_Memory_Face(library_, bytes, std::ssize(file), 0, &face) != 0 ||
        !FT_IS_SCALABLE(face)) {
      FT_Done_Face(face);
      throw InvalidDataException("The data is not a scalable font.");
    }
    return faces_[&file] = face;
  }

  void Close(const std::string& file) {
    if (const auto entry = faces_.extract(&file)) FT_Done_Face(entry.mapped());
  }

  // FT_Done_FreeType also frees the faces that are still open, so the map only has to forget them.
  // With the library back at null, the next Open starts a new one.
  void Stop() {
    faces_.clear();
    FT_Done_FreeType(std::exchange(library_, nullptr));
  }

 private:
  FT_Library library_ = nullptr;
  std::unordered_map<const std::string*, FT_Face> faces_;
};

struct DefaultFace {
  Ref<FontFace> face = New<FontFace>(Files::Read(FontFace::DefaultFile()));
};

/// How far a letter reaches above the baseline, in pixels; 0 for a font without it.
float TopOf(FT_Face face, char32_t letter) {
  const FT_UInt index = FT_Get_Char_Index(face, letter);
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) != 0) return 0;
  return face->glyph->metrics.horiBearingY / kUnitsPerPixel;
}

// The size belongs to the shared face, and an earlier caller may have left another one there, so
// it is compared on each call. A size of 0 becomes 1, and 900 becomes 500.
FT_Face OpenAt(const std::string& file, int size) {
  FT_Face face = Service<Rasteriser>().Open(file);
  size = std::clamp(size, 1, FontFace::kLargestSize);
  if (face->size->metrics.y_ppem != size) FT_Set_Pixel_Sizes(face, 0, size);
  return face;
}

GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& slot) {
  GlyphBitmap bitmap;
  bitmap.width = static_cast<int>(slot.bitmap.width);
  bitmap.height = static_cast<int>(slot.bitmap.rows);
  bitmap.metrics = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height),
                    static_cast<float>(slot.bitmap_left), static_cast<float>(slot.bitmap_top),
                    slot.advance.x / kUnitsPerPixel};
  // FreeType renders rows from the top down, so copying starts at the last one. Rows lie `pitch`
  // bytes apart, which can be more than the width.
  for (int row = bitmap.height - 1; row >= 0; --row) {
    const uint8_t* pixels = slot.bitmap.buffer + row * slot.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + bitmap.width);
  }
  return bitmap;
}

}  // namespace

FontFace::FontFace(std::string file) : file_(std::move(file)) {
  // Opened at once so that bad data throws here instead of at first use.
  Service<Rasteriser>().Open(file_);
}

FontFace::~FontFace() {
  // Has to happen before `file_` is freed, because the open face still reads from it.
  if (Rasteriser* rasteriser = ExistingService<Rasteriser>()) rasteriser->Close(file_);
}

std::filesystem::path FontFace::DefaultFile() {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(KR_DEFAULT_FONT);
}

Ref<FontFace> FontFace::Default() {
  return Service<DefaultFace>().face;
}

FaceInfo FontFace::InfoAt(int size) const {
  const FT_Face handle = OpenAt(file_, size);
  const FT_FaceRec& face = *handle;
  const FT_Size_Metrics& metrics = face.size->metrics;
  const float unitsPerEm = std::max<float>(face.units_per_EM, 1);
  // Converts the font's design units: at 20 pixels and 1000 units to the em, a cap height of 700
  // becomes 700 * 0.02 = 14 pixels.
  const float pixelsPerFontUnit = metrics.y_ppem / unitsPerEm;
  FaceInfo info{
      .familyName = face.family_name,
      .styleName = face.style_name,
      .pointSize = metrics.y_ppem,
      .lineHeight = std::max(metrics.height, metrics.ascender - metrics.descender) / kUnitsPerPixel,
      .ascent = metrics.ascender / kUnitsPerPixel,
      .descent = metrics.descender / kUnitsPerPixel,
      .underlineOffset = face.underline_position * pixelsPerFontUnit,
      .underlineThickness = face.underline_thickness * pixelsPerFontUnit,
      .faceIndex = static_cast<int>(face.face_index & 0xffff)};
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(handle, FT_SFNT_OS2));
  // FreeType marks a missing table with version 0xffff, and the two letter heights exist from
  // version 2 on. Without them the tops of H and x are measured instead.
  const bool statesLetterHeights = os2 && os2->version != 0xffff && os2->version >= 2;
  info.capLine = statesLetterHeights && os2->sCapHeight > 0 ? os2->sCapHeight * pixelsPerFontUnit
                                                            : TopOf(handle, 'H');
  info.meanLine = statesLetterHeights && os2->sxHeight > 0 ? os2->sxHeight * pixelsPerFontUnit
                                                           : TopOf(handle, 'x');
  // A font without the table of the other measures leaves them at 0.
  if (!os2 || os2->version == 0xffff) return info;
  info.superscriptOffset = os2->ySuperscriptYOffset * pixelsPerFontUnit;
  // A share of the em, not pixels: 650 of 1000 units gives 0.65.
  info.superscriptSize = os2->ySuperscriptYSize / unitsPerEm;
  // The table counts this offset downwards.
  info.subscriptOffset = -os2->ySubscriptYOffset * pixelsPerFontUnit;
  info.subscriptSize = os2->ySubscriptYSize / unitsPerEm;
  info.strikethroughOffset = os2->yStrikeoutPosition * pixelsPerFontUnit;
  info.strikethroughThickness = os2->yStrikeoutSize * pixelsPerFontUnit;
  return info;
}

uint32_t FontFace::GlyphIndexOf(char32_t character) const {
  return FT_Get_Char_Index(Service<Rasteriser>().Open(file_), character);
}

// Bold and slant change the outline, so they must come before FT_Render_Glyph turns it into
// pixels. A failure returns an empty bitmap with an advance of 0, while a space has no pixels but
// keeps its advance.
GlyphBitmap FontFace::Render(uint32_t glyphIndex, int size, FontStyle style) const {
  FT_Face face = OpenAt(file_, size);
  if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
  FT_GlyphSlot slot = face->glyph;
  // Tested before rendering, which would need a buffer of that size; the limit is 4 * 500 = 2000
  // pixels.
  if (std::max(slot->metrics.width, slot->metrics.height) > kLargestGlyph) return {};

  if (style == FontStyle::Bold || style == FontStyle::BoldItalic) FT_GlyphSlot_Embolden(slot);
  if (style == FontStyle::Italic || style == FontStyle::BoldItalic) FT_GlyphSlot_Oblique(slot);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return {};
  return CopyBitmap(*slot);
}

float FontFace::Kerning(uint32_t leftIndex, uint32_t rightIndex, int size) const {
  FT_Vector kerning = {};
  FT_Get_Kerning(OpenAt(file_, size), leftIndex, rightIndex, FT_KERNING_DEFAULT, &kerning);
  return kerning.x / kUnitsPerPixel;
}

void FontEngine::Destroy() {
  if (Rasteriser* rasteriser = ExistingService<Rasteriser>()) rasteriser->Stop();
}

}  // namespace kr
