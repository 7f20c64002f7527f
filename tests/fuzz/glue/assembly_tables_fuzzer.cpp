// The glue's readers of an assembly's own headers and tables, which a downloaded script assembly
// reaches before the runtime reads it. Each must stay inside the bytes that it is given.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/glue/assembly_tables.h"

namespace kr::glue {
namespace {

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

/// The input as a blob heap, every blob of it as a signature, and its words as a class's methods.
void ReadAsTables(std::span<const uint8_t> bytes) {
  for (uint32_t index = 0; index < bytes.size() && index < 64; ++index) {
    const auto blob = BlobAt(bytes, index);
    if (!blob) continue;
    Require(blob->data() >= bytes.data() &&
            blob->data() + blob->size() <= bytes.data() + bytes.size());
    if (const auto letters = ParameterLetters(*blob))
      Require(letters->find_first_not_of("vr") == std::string::npos);
  }
  std::vector<MethodRow> rows;
  for (size_t at = 4; at + 4 <= bytes.size() && rows.size() < 32; at += 4) {
    rows.push_back({uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8,
                    uint32_t{bytes[at + 2]} | uint32_t{bytes[at + 3]} << 8, bytes[at]});
  }
  const uint32_t parametersEnd = bytes.size() > 1 ? bytes[0] | bytes[1] << 8 : 0;
  const uint32_t parameterRows = bytes.size() > 3 ? bytes[2] | bytes[3] << 8 : 0;
  DamageOf(rows, parametersEnd, parameterRows, bytes, parameterRows);
  DamageOf(rows, parametersEnd, parameterRows, {}, 0);
}

}  // namespace
}  // namespace kr::glue

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  if (const auto heap = kr::glue::BlobHeapSize(bytes)) kr::glue::Require(*heap <= size);
  if (const auto heap = kr::glue::StringHeapSize(bytes)) kr::glue::Require(*heap <= size);
  // An image that the glue lets the runtime open has a string heap inside it.
  if (kr::glue::HasStreamsToOpen(bytes)) {
    const auto strings = kr::glue::StringHeapSize(bytes);
    kr::glue::Require(strings && *strings <= size);
  }
  // Reads the tables where the headers say, and the rows of those it checks.
  kr::glue::HasTablesToRead(bytes);
  kr::glue::ReadAsTables(bytes);
  return 0;
}
