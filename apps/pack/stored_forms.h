#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// Writers of the formats that the host only reads; docs/formats.md describes each.

namespace kr {

/// Bytes by relative path.
using FileSet = std::map<std::string, std::string>;

/// The stored form of a compressed file.
std::string EncodeChunkStream(std::string_view plain);

/// A zip archive. The same files always give the same bytes.
std::string EncodeZip(const FileSet& files);

/// The table that maps each bundle to its offset in the one fragment file.
std::string EncodeOffsetTable(std::string_view fragment,
                              const std::map<std::string, int32_t>& offsets);

}  // namespace kr
