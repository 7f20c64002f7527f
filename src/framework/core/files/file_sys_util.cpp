/*
 * Finds a store file by trying an ordered list of places and gives the bytes from the first one
 * that has it. Package places are read through `StreamingAssetReader`, disk places through
 * `Files`. The list sits in a shared service that each read consults afresh, so reads give null
 * until it is set. Names in `WithheldFiles` are refused before any place is tried. The path and
 * directory helpers don't use the list.
 */
#include "framework/core/files/file_sys_util.h"

#include "base/bytes.h"
#include "base/service.h"
#include "framework/core/files/store_paths.h"
#include "framework/core/files/streaming_asset_reader.h"
#include "framework/core/files/withheld_files.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

struct SearchState {
  FileSysUtil::SearchPaths searchPaths;
};

Array<uint8_t> ReadFrom(FileSysUtil::PersistType place, const std::string& fullPath) {
  if (place == FileSysUtil::PersistType::Package) {
    return StreamingAssetReader::ReadStreamingAsset(fullPath);
  }
  return Files::Exists(fullPath) ? ToByteArray(Files::Read(fullPath)) : nullptr;
}

}  // namespace

const std::string& FileSysUtil::SearchPath::GetFullPath(const std::string& relativePath) {
  // Joins once per relative path and remembers the result. The reference stays valid as the map
  // grows, because an `unordered_map` doesn't move its elements.
  const auto [entry, isNew] = fullPathMap_.try_emplace(relativePath);
  if (isNew) entry->second = JoinPath(prefix_, relativePath);
  return entry->second;
}

void FileSysUtil::SetSearchPath(SearchPaths searchPaths) {
  // The native helper follows these paths too, when it looks for assemblies.
  StreamingAssetReader::MountPackage();
  Service<SearchState>().searchPaths = std::move(searchPaths);
}

FileSysUtil::SearchPaths FileSysUtil::GetSearchPath() {
  return Service<SearchState>().searchPaths;
}

Array<uint8_t> FileSysUtil::ReadAllBytesWithSearchPath(const std::string& relativePath) {
  String finalFullPath;
  return ReadAllBytesWithSearchPath(relativePath, finalFullPath);
}

Array<uint8_t> FileSysUtil::ReadAllBytesWithSearchPath(const std::string& relativePath,
                                                       Out<String> finalFullPath) {
  // Cleared first, so a null result leaves no path behind.
  finalFullPath = nullptr;
  const SearchPaths searchPaths = GetSearchPath();
  // Tested before the loop, or a copy in a later place could stand in for a withheld file.
  if (!searchPaths || WithheldFiles::Contains(relativePath)) return nullptr;

  for (const Ref<SearchPath> place : searchPaths) {
    const std::string& fullPath = place->GetFullPath(relativePath);
    if (Array<uint8_t> bytes = ReadFrom(place->persistType(), fullPath)) {
      finalFullPath = fullPath;
      return bytes;
    }
  }
  return nullptr;
}

void FileSysUtil::AssureDirectory(const std::string& path, bool deleteExist) {
  Guarded([&] {
    if (!Files::DirectoryExists(path)) {
      Files::CreateDirectory(path);
    } else if (deleteExist) {
      Files::DeleteDirectory(path);
    }
  });
}

void FileSysUtil::CheckDirectory(const std::string& path) {
  Files::CreateDirectoryFor(path);
}

String FileSysUtil::GetFileName(const String& path) {
  const size_t separator = path.text().find_last_of("/\\:");
  return separator == std::string::npos ? path : path.text().substr(separator + 1);
}

String FileSysUtil::GetFileNameWithoutExtension(const String& path) {
  // The folder is cut off first, so a point in it doesn't count: "v1.2/data" gives "data", and
  // "a.tar.gz" gives "a.tar".
  const String name = GetFileName(path);
  const size_t point = name.text().rfind('.');
  return point == std::string::npos ? name : name.text().substr(0, point);
}

}  // namespace kr
