#pragma once

#include <unordered_map>

#include "framework/core/bundle_mode/bundle_file_mapper.h"

namespace kr {

/// The package's offset table, which maps bundles to places inside a few large fragment files.
///
/// Integers are little-endian; a string is its byte count in 7-bit groups, then its UTF-8.
///
///     file    i32 fragment count, that many paths, i32 size of the table, the table
///     table   i32 entry count, then for each: a bundle's path, i64 place
///     place   -1 if not mapped, else the fragment's index above a 32-bit offset
class DefaultOffsetMapper final : public Object, public IBundleFileMapper {
 public:
  /// Null for a file without fragments or without a table. Throws if it is malformed.
  static Ref<DefaultOffsetMapper> FromFile(Ref<FileSysUtil::SearchPath> searchPath,
                                           std::string_view bytes);

  DefaultOffsetMapper(Ref<FileSysUtil::SearchPath> searchPath, std::vector<std::string> fragments,
                      std::string_view table);

  const Ref<FileSysUtil::SearchPath>& searchPath() const override { return searchPath_; }
  /// Throws for an entry that names no fragment.
  FileInfo GetFileInfo(const std::string& relativePath) const override;

 private:
  Ref<FileSysUtil::SearchPath> searchPath_;
  std::vector<std::string> fragmentPathList_;
  std::unordered_map<std::string, int64_t> offsetTable_;
};

}  // namespace kr
