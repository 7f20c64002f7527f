#include "platform/native_helper/whole_file.h"

#include <fstream>

namespace kr::native_helper {

std::optional<WholeFile> WholeFile::Read(const std::filesystem::path& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > INT32_MAX) return std::nullopt;

  WholeFile file;
  if (size == 0) return file;
  file.size = static_cast<int32_t>(size);
  file.bytes.reset(static_cast<char*>(std::malloc(size)));
  if (!file.bytes || !std::ifstream(path, std::ios::binary).read(file.bytes.get(), file.size)) {
    return std::nullopt;
  }
  return file;
}

}  // namespace kr::native_helper
