// A bundle arrives as a downloaded file, and may sit at an offset inside a larger one. Reading it
// either gives its checked contents or throws an IO exception (short, damaged or not a bundle);
// whatever it gives must pack into a bundle that reads back the same.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <zlib.h>

#include "base/exception.h"
#include "platform/engine/assets/bundle_file.h"

namespace kr {
namespace {

/// A file in a folder of our own under the temporary folder, removed when the fuzzer ends.
class ScratchFile {
 public:
  ScratchFile() {
    std::string folder = std::filesystem::temp_directory_path() / "fuzz-bundle-XXXXXX";
    if (!mkdtemp(folder.data())) abort();
    folder_ = folder;
    path_ = folder_ / "file.bundle";
  }
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const std::string& Write(std::string_view bytes) {
    std::ofstream(path_, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path_;
  }

 private:
  std::filesystem::path folder_;
  std::string path_;
};

/// A bundle with a sound header around any body, so that the body's own lengths are reached too:
/// a checksum tells damage from a sound file, not a hostile one from ours.
std::string Sealed(std::string_view body) {
  const uint32_t checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
  const uint64_t size = body.size();
  return "KRB1" + std::string(reinterpret_cast<const char*>(&checksum), sizeof(checksum)) +
         std::string(reinterpret_cast<const char*>(&size), sizeof(size)) + std::string(body);
}

void Check(std::string_view bytes, uint64_t offset) {
  static ScratchFile scratch;
  BundleFile::Contents contents;
  try {
    const BundleFile file = BundleFile::Read(scratch.Write(bytes), offset);
    for (const auto& [name, data] : file.entries()) contents.emplace(name, data);
  } catch (const IOException&) {
    return;
  } catch (const InvalidDataException&) {
    return;
  }
  const BundleFile again = BundleFile::Read(scratch.Write(BundleFile::Pack(contents)));
  if (again.entries().size() != contents.size()) __builtin_trap();
  for (const auto& [name, data] : again.entries()) {
    if (contents.at(std::string(name)) != data) __builtin_trap();
  }
}

}  // namespace
}  // namespace kr

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kr::Check(bytes, 0);
  // The same bytes seen as a bundle that a fragment file holds after a few bytes of another.
  if (size > 0) kr::Check(bytes, data[0] % 8);
  kr::Check(kr::Sealed(bytes), 0);
  return 0;
}
