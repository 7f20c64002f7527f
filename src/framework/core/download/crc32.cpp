/*
 * Computes CRC-32 by table, a byte at a time or through zlib for the default table. `value_` holds
 * the running state uninverted; only `GetCurrentCrc32` inverts it.
 */
#include "framework/core/download/crc32.h"

#include <zlib.h>

namespace kr {

const Crc32::Table& Crc32::InitializeDefaultTable() {
  static const Table table = InitializeTable(kDefaultPolynomial);
  return table;
}

Crc32::Table Crc32::InitializeTable(uint32_t polynomial) {
  Table table{};
  for (uint32_t index = 0; index < table.size(); ++index) {
    uint32_t entry = index;
    // One step per bit, lowest first: entry 128 shifts down to 1 in seven steps, and the eighth
    // makes it the polynomial itself.
    for (int bit = 0; bit < 8; ++bit) entry = (entry >> 1) ^ (entry & 1 ? polynomial : 0);
    table[index] = entry;
  }
  return table;
}

Crc32::PerByteCrc32::PerByteCrc32(const Table* table, uint32_t seed) {
  Reset(table, seed);
}

void Crc32::PerByteCrc32::Reset(const Table* table, uint32_t seed) {
  table_ = table ? table : &InitializeDefaultTable();
  value_ = seed;
}

void Crc32::PerByteCrc32::ComputeNextByte(uint8_t byte) {
  value_ = (*table_)[(value_ ^ byte) & 0xFF] ^ (value_ >> 8);
}

void Crc32::PerByteCrc32::ComputeNextRangeBytes(std::string_view bytes) {
  // zlib has the same table and takes many bytes at a step, but starts afresh on a null pointer.
  if (table_ == &InitializeDefaultTable() && !bytes.empty()) {
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    // zlib takes and returns finished checksums, so the state is inverted on the way in and out,
    // and ranges and single bytes can be mixed.
    value_ = ~static_cast<uint32_t>(crc32_z(~value_, data, bytes.size()));
    return;
  }
  for (const uint8_t byte : bytes) ComputeNextByte(byte);
}

}  // namespace kr
