#pragma once

#include <string>
#include <string_view>

// The names in the asset store, and the tests that a name from outside must pass before it becomes
// part of a path.

namespace kr {

inline constexpr std::string_view kRemoteAssetsFolder = "RemoteAssets";
inline constexpr std::string_view kCacheAssetsFolder = "CacheAssets";
inline constexpr std::string_view kTempAssetsFolder = "TempAssets";

/// Both with one separator between them; `path` alone if it is absolute or `folder` is empty.
std::string JoinPath(std::string_view folder, std::string_view path);

/// Whether `path`, joined to a folder, names something below that folder.
bool StaysInsideFolder(std::string_view path);

/// The path in its lexical normal form, as a name in the store: without "." parts, repeated
/// separators or one at the end. For a path that passes `StaysInsideFolder`.
std::string LexicalForm(std::string_view path);

/// Whether `name`, joined to a folder, names something directly in that folder.
bool IsSingleName(std::string_view name);

/// The error for a `name` of that entry which failed one of those tests.
std::string UnsafeEntryText(std::string_view entry, std::string_view name);

}  // namespace kr
