#pragma once

#include <span>
#include <vector>

#include "platform/engine/ui/text/font_face.h"

namespace kr {

/// The typefaces that are installed beside the program, which is all that a script may ask for
/// by name: a name is only ever compared with what is there, never taken as a path.
class BundledFonts {
 public:
  /// The family names, each once, in the order of their files' names.
  static std::vector<String> Names();
  /// The first of `names` that a bundled typeface has as its family name or as its file's stem,
  /// ignoring case; null if none has.
  static Ref<FontFace> Find(std::span<const String> names);

 private:
  friend struct BundledFontList;
  struct Entry {
    std::string family;
    std::string stem;
    Ref<FontFace> face;
  };

  static const std::vector<Entry>& Entries();
};

}  // namespace kr
