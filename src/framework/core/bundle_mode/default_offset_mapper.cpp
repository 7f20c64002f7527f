/*
 * Decodes the offset table once and then answers lookups from a hash map. `FromFile` reads the
 * fragment paths and cuts out the table's bytes, which the constructor turns into the map; nothing
 * changes after that. Malformed data throws while the mapper is built, but a fragment index is
 * checked only when its bundle is looked up.
 */
#include "framework/core/bundle_mode/default_offset_mapper.h"

#include "framework/core/files/store_paths.h"
#include "platform/engine/assets/byte_reader.h"

namespace kr {
namespace {

constexpr int64_t kNotMapped = -1;

// The lowest group comes first, and a set top bit means that another follows. The bytes AC 02 give
// 44 + 2 * 128 = 300.
std::string ReadString(ByteReader& reader) {
  // Five groups hold 35 bits, enough for any 32-bit length. A fifth byte that still has its top
  // bit set is malformed.
  constexpr int kMostGroups = 5;
  uint64_t length = 0;
  for (int group = 0; group < kMostGroups; ++group) {
    const auto byte = reader.Read<uint8_t>();
    length |= uint64_t{byte & 0x7Fu} << (7 * group);
    if (byte < 0x80) return std::string(reader.ReadBytes(length));
  }
  throw FormatException("The offset table has a malformed string length.");
}

std::vector<std::string> ReadFragmentPaths(ByteReader& reader) {
  std::vector<std::string> paths;
  // A negative count reads as zero, and `FromFile` then returns null.
  for (auto left = reader.Read<int32_t>(); left > 0; --left) {
    paths.push_back(ReadString(reader));
    if (!StaysInsideFolder(paths.back())) {
      throw InvalidDataException("The fragment lies outside the package: " + paths.back());
    }
  }
  return paths;
}

}  // namespace

Ref<DefaultOffsetMapper> DefaultOffsetMapper::FromFile(Ref<FileSysUtil::SearchPath> searchPath,
                                                       std::string_view bytes) {
  ByteReader reader(bytes);
  std::vector<std::string> fragments = ReadFragmentPaths(reader);
  if (fragments.empty()) return nullptr;
  const auto tableLength = reader.Read<int32_t>();
  if (tableLength <= 0) return nullptr;
  return New<DefaultOffsetMapper>(std::move(searchPath), std::move(fragments),
                                  reader.ReadBytes(tableLength));
}

DefaultOffsetMapper::DefaultOffsetMapper(Ref<FileSysUtil::SearchPath> searchPath,
                                         std::vector<std::string> fragments, std::string_view table)
    : searchPath_(std::move(searchPath)), fragmentPathList_(std::move(fragments)) {
  ByteReader reader(table);
  const auto entryCount = reader.Read<int32_t>();
  if (entryCount < 0) throw InvalidDataException("The offset table has a negative entry count.");
  for (int i = 0; i < entryCount; ++i) {
    const std::string path = ReadString(reader);
    if (!offsetTable_.emplace(path, reader.Read<int64_t>()).second) {
      throw InvalidDataException("The offset table has two entries for " + path);
    }
  }
}

IBundleFileMapper::FileInfo DefaultOffsetMapper::GetFileInfo(
    const std::string& relativePath) const {
  const auto entry = offsetTable_.find(relativePath);
  // The test for -1 must come before the split below, which would take it for fragment -1. Bundles
  // that are not mapped keep their own path.
  if (entry == offsetTable_.end() || entry->second == kNotMapped) return {relativePath};
  const int64_t place = entry->second;
  // A place of 0x200001000 is fragment 2 at offset 4096: the shift leaves the upper half, the cast
  // keeps the lower one.
  return {fragmentPathList_[CheckIndex(place >> 32, fragmentPathList_.size())],
          static_cast<int32_t>(place)};
}

}  // namespace kr
