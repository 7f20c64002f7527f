/*
 * Builds the bytes of an offset table: File puts a count and length-prefixed fragment names before
 * a sized table, whose rows come from Entry.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes the pieces of an offset table.

namespace kr::offset_table {

template <class Integer>
std::string Bytes(Integer value) {
  return {reinterpret_cast<const char*>(&value), sizeof(value)};
}

inline std::string Text(const std::string& text) {
  std::string length;
  size_t rest = text.size();
  // The low seven bits go first, marked by the high bit while more follow: 300 becomes 0xAC 0x02.
  for (; rest >= 0x80; rest >>= 7) length += static_cast<char>(rest | 0x80);
  return length + static_cast<char>(rest) + text;
}

inline std::string Entry(const std::string& bundle, int64_t fragment, uint32_t offset) {
  // The fragment index fills the upper 32 bits: 1 and 4096 give 0x100001000.
  return Text(bundle) + Bytes(fragment << 32 | offset);
}

inline std::string File(const std::vector<std::string>& fragments, const std::string& table) {
  std::string file = Bytes<int32_t>(fragments.size());
  for (const std::string& fragment : fragments) file += Text(fragment);
  return file + Bytes<int32_t>(table.size()) + table;
}

}  // namespace kr::offset_table
