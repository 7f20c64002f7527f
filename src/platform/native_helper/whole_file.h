#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace kr::native_helper {

/// The content of a file, in a block of the C allocator. An empty file has no block.
struct WholeFile {
  /// Nothing unless `path` is a readable file of less than 2 GiB.
  static std::optional<WholeFile> Read(const std::filesystem::path& path);

  std::unique_ptr<char, decltype(&std::free)> bytes{nullptr, &std::free};
  int32_t size = 0;
};

}  // namespace kr::native_helper
