/*
 * Joins store paths and tests them by their text alone, without touching the disk. `IsSingleName`
 * builds on `StaysInsideFolder`, and a name should pass its test before it is joined, since
 * `JoinPath` lets an absolute path replace the folder.
 */
#include "framework/core/files/store_paths.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "framework/core/util/text_parsing.h"

namespace kr {

std::string JoinPath(std::string_view folder, std::string_view path) {
  if (folder.empty() || path.starts_with('/')) return std::string(path);
  std::string joined(folder);
  if (!path.empty() && !folder.ends_with('/')) joined += '/';
  return joined.append(path);
}

bool StaysInsideFolder(std::string_view path) {
  // Archives made on other systems separate with backslashes and begin with drive letters.
  std::string plain(path);
  std::replace(plain.begin(), plain.end(), '\\', '/');
  // Matches a drive letter, as in "C:/x", where ":/" is found at 1.
  const bool absolute = plain.starts_with('/') || plain.find(":/") == 1;
  if (absolute || plain.find('\0') != std::string::npos) return false;

  bool namesSomething = false;
  for (const std::string_view part : Split(plain, u'/')) {
    // Refused even where the path would come back inside, as in "a/../b".
    if (part == "..") return false;
    namesSomething |= !part.empty() && part != ".";
  }
  return namesSomething;
}

std::string LexicalForm(std::string_view path) {
  std::string normal = std::filesystem::path(path).lexically_normal().generic_string();
  // The normal form keeps a final separator: "a/./b/" becomes "a/b/", then "a/b".
  if (normal.ends_with('/')) normal.pop_back();
  return normal;
}

bool IsSingleName(std::string_view name) {
  return name.find_first_of("/\\") == std::string_view::npos && StaysInsideFolder(name);
}

std::string UnsafeEntryText(std::string_view entry, std::string_view name) {
  return fmt::format("Entry {} is refused: '{}' would lead outside its folder", entry, name);
}

}  // namespace kr
