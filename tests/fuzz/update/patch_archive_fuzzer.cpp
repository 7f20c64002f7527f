// A downloaded patch is a zip archive that is unpacked into the store. Opening or unpacking a bad
// one throws the invalid-data exception, or an I/O one where its names clash on the disk (a file
// and a folder of the same name). Whatever it holds, nothing may be written outside the folder it
// is unpacked into, and nothing but plain files and folders may appear there.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/exception.h"
#include "framework/core/update/patch_archive.h"
#include "fuzz/support/scratch_folder.h"
#include "platform/engine/services/files.h"

namespace fs = std::filesystem;

namespace kr {
namespace {

const fs::path& Scratch() {
  static const fs::path folder = FuzzScratchFolder("fuzz_patch_archive");
  return folder;
}

bool IsBelow(const fs::path& path, const fs::path& folder) {
  const std::string inside = (folder / "").lexically_normal().string();
  return path.lexically_normal().string().starts_with(inside);
}

void Unpack(const std::string& archivePath, const fs::path& out) {
  try {
    PatchArchive archive(archivePath);
    while (archive.Continue(out.string())) {
    }
  } catch (const InvalidDataException&) {
  } catch (const IOException&) {
  }
}

}  // namespace
}  // namespace kr

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& scratch = kr::Scratch();
  const fs::path out = scratch / "store";
  fs::remove_all(scratch);
  fs::create_directories(out);
  const std::string archivePath = (scratch / "patch.zip").string();
  kr::Files::Write(archivePath, {reinterpret_cast<const char*>(data), size});

  kr::Files::SetObserver([&out](std::string_view, const std::string& path) {
    if (!kr::IsBelow(path, out)) __builtin_trap();
  });
  kr::Unpack(archivePath, out);
  kr::Files::SetObserver(nullptr);

  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(scratch)) {
    if (entry.is_symlink() || !(entry.is_regular_file() || entry.is_directory())) __builtin_trap();
    const bool ours = entry.path() == archivePath || entry.path() == out;
    if (!ours && !kr::IsBelow(entry.path(), out)) __builtin_trap();
  }
  fs::remove_all(scratch);
  return 0;
}
