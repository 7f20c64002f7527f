/*
 * Makes a uniquely named temporary folder and removes it, contents included, on destruction.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <filesystem>

#include "base/exception.h"
#include "platform/engine/services/files.h"

namespace kr {

ScratchFolder::ScratchFolder()
    : path_(std::filesystem::temp_directory_path() / "korvalith-XXXXXX") {
  // Overwrites the X's in place, so `path_` becomes the real name.
  if (!mkdtemp(path_.data())) throw IOException("Could not create " + path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // With an error code, a failed removal does not throw.
  std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::Write(const std::string& relative, std::string_view bytes) const {
  Files::CreateDirectoryFor(*this / relative);
  Files::Write(*this / relative, bytes);
}

}  // namespace kr
