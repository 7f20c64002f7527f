#include "framework/core/update/temp_file.h"

#include "base/exception.h"
#include "framework/core/catalogue/asset_node.h"
#include "framework/core/files/store_paths.h"
#include "framework/core/util/md5.h"
#include "platform/engine/services/files.h"

namespace kr {
namespace {

constexpr char kAssetConfigCachePrefix[] = "AssetConfigCache";

}  // namespace

TempFile TempFile::OfEntry(const std::string& folder, const AssetNode& entry) {
  if (!IsSingleName(entry.md5()))
    throw InvalidDataException(UnsafeEntryText(entry.id, entry.md5()));
  return TempFile(JoinPath(folder, entry.md5()));
}

TempFile TempFile::OfCatalogue(const std::string& folder, const String& id) {
  if (!IsSingleName(id)) throw InvalidDataException(UnsafeEntryText(kAssetConfigCachePrefix, id));
  return TempFile(JoinPath(folder, kAssetConfigCachePrefix + id.text()));
}

bool TempFile::isComplete() const {
  return Files::Exists(path_) && !Files::Exists(marker());
}

bool TempFile::Holds(const AssetNode& entry) const {
  return isComplete() && Files::Size(path_) == entry.size();
}

std::optional<std::string> TempFile::ReadIfDigestIs(const String& md5) const {
  if (!isComplete()) return std::nullopt;
  std::string bytes = Files::Read(path_);
  if (md5 == Md5::Text(Md5::Of(bytes))) return bytes;
  Files::Delete(path_);
  return std::nullopt;
}

void TempFile::MarkIncomplete() const {
  Files::CreateDirectoryFor(path_);
  Files::Write(marker(), "");
}

void TempFile::MarkComplete() const {
  Files::Delete(marker());
}

}  // namespace kr
