#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kr {

/// The CRC-32 that downloads are checked with. Any thread may use it.
struct Crc32 {
  using Table = std::array<uint32_t, 256>;

  static constexpr uint32_t kDefaultPolynomial = 0xEDB88320;
  static constexpr uint32_t kDefaultSeed = 0xFFFFFFFF;

  /// A running checksum. With the default table and seed it is that of IEEE 802.3.
  class PerByteCrc32 {
   public:
    /// Null stands for the default table; any other must outlive this object.
    explicit PerByteCrc32(const Table* table = nullptr, uint32_t seed = kDefaultSeed);

    void Reset(const Table* table, uint32_t seed);
    void ComputeNextByte(uint8_t byte);
    void ComputeNextRangeBytes(std::string_view bytes);
    uint32_t GetCurrentCrc32() const { return ~value_; }

   private:
    const Table* table_;
    uint32_t value_;
  };

  /// Builds the default table on the first call.
  static const Table& InitializeDefaultTable();
  static Table InitializeTable(uint32_t polynomial);
};

}  // namespace kr
