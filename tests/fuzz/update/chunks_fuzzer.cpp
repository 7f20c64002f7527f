// The body of a compressed download: a run of chunks, plain or LZ4. The reader throws the
// invalid-data, end-of-stream or not-supported exception for a bad one. A body that decodes must
// be refused under a size limit one byte short of what it gives, and must pass the download check
// that writes it out, under its own size and checksum.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/exception.h"
#include "framework/core/download/chunk_reader.h"
#include "framework/core/download/crc32.h"
#include "framework/core/download/download_check.h"
#include "fuzz/support/scratch_folder.h"

namespace kr {
namespace {

std::string ScratchFile() {
  return (FuzzScratchFolder("fuzz_chunks") / "body").string();
}

std::optional<std::string> Decode(std::string_view body, uint64_t sizeLimit) {
  std::string plain;
  try {
    ChunkReader reader(body, sizeLimit);
    for (std::string_view chunk; !(chunk = reader.Next()).empty();) plain += chunk;
  } catch (const InvalidDataException&) {
    return std::nullopt;
  } catch (const EndOfStreamException&) {
    return std::nullopt;
  } catch (const NotSupportedException&) {
    return std::nullopt;
  }
  return plain;
}

}  // namespace
}  // namespace kr

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> plain = kr::Decode(body, UINT64_MAX);
  if (!plain || plain->empty()) return 0;
  if (kr::Decode(body, plain->size() - 1)) __builtin_trap();

  kr::Crc32::PerByteCrc32 crc;
  crc.ComputeNextRangeBytes(*plain);
  kr::DownloadCheck check(kr::ScratchFile(), plain->size(), crc.GetCurrentCrc32(),
                          std::string(body));
  check.Run();
  if (!check.error().empty()) __builtin_trap();
  std::filesystem::remove(kr::ScratchFile());
  return 0;
}
