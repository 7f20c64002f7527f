/*
 * Builds a list of the font files that lie in the default font's folder and answers name queries
 * from it. Entries scans the folder on first use and keeps the loaded faces in a service; Names
 * and Find both go through it. A list that came out empty is not remembered as done, so the next
 * query scans again.
 */
#include "platform/engine/ui/text/bundled_fonts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/exception.h"
#include "base/service.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

bool IsFontFile(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  // Takes unsigned char because tolower is undefined for negative char values.
  std::ranges::transform(extension, extension.begin(),
                         [](unsigned char c) { return std::tolower(c); });
  return extension == ".ttf" || extension == ".otf";
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

// Stays outside the unnamed namespace because the header befriends it by name, which lets it use
// the private Entry.
struct BundledFontList {
  std::vector<BundledFonts::Entry> entries;
};

const std::vector<BundledFonts::Entry>& BundledFonts::Entries() {
  BundledFontList& list = Service<BundledFontList>();
  if (!list.entries.empty()) return list.entries;

  const std::filesystem::path folder = FontFace::DefaultFile().parent_path();
  std::vector<std::filesystem::path> files;
  // With an error code, a folder that can't be opened gives an empty range instead of an
  // exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && IsFontFile(entry.path())) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting fixes which file wins when several share a family
  // name.
  std::ranges::sort(files);
  for (const std::filesystem::path& file : files) {
    try {
      // Shares the default face instead of loading its file twice, so comparing face references
      // still works.
      const Ref<FontFace> face = file == FontFace::DefaultFile()
                                     ? FontFace::Default()
                                     : New<FontFace>(Files::Read(file.string()));
      // A face's family name is the same at every size, so any size will do here.
      constexpr int kAnySize = 12;
      list.entries.push_back(
          {face->InfoAt(kAnySize).familyName.text(), file.stem().string(), face});
    } catch (const Exception& failure) {
      Log::Warning("Leaving out the font {}: {}", file.filename().string(), failure.message());
    }
  }
  return list.entries;
}

std::vector<String> BundledFonts::Names() {
  std::vector<String> names;
  for (const Entry& entry : Entries()) {
    if (std::ranges::find(names, String(entry.family)) == names.end())
      names.emplace_back(entry.family);
  }
  return names;
}

Ref<FontFace> BundledFonts::Find(std::span<const String> names) {
  // The order of the names outranks the order of the files: a later name is tried only when no
  // entry fits the earlier ones.
  for (const String& name : names) {
    if (name.empty()) continue;
    const std::string& wanted = name.text();
    for (const Entry& entry : Entries()) {
      if (SameIgnoringCase(entry.family, wanted) || SameIgnoringCase(entry.stem, wanted)) {
        return entry.face;
      }
    }
  }
  return nullptr;
}

}  // namespace kr
