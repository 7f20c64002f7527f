#include "framework/core/update/update_plan.h"

#include <fmt/core.h>

#include <unordered_map>
#include <unordered_set>

#include "framework/core/files/store_paths.h"
#include "framework/core/update/patch_archive.h"
#include "framework/core/update/store_change.h"
#include "platform/engine/services/files.h"

namespace kr {
namespace {

constexpr char kPatchIdExpression[] = "Patch{0}_{1}.zip";

std::string PathInStore(const AssetNode& entry, const UpdateSettings& settings) {
  if (!StaysInsideFolder(entry.url())) {
    throw InvalidDataException(UnsafeEntryText(entry.id, entry.url()));
  }
  return JoinPath(settings.storeFolder, entry.url());
}

void CheckSameContent(const AssetNode& first, const AssetNode& second) {
  const bool checksumsDiffer = first.crc32() && second.crc32() && first.crc32() != second.crc32();
  if (first.size() == second.size() && !checksumsDiffer) return;
  throw InvalidDataException(fmt::format("Entries {} and {} share a checksum text but differ",
                                         first.id.text(), second.id.text()));
}

}  // namespace

std::string UpdatePlan::PatchId(std::string_view version, std::string_view earlierVersion) {
  return fmt::format(kPatchIdExpression, version, earlierVersion);
}

Ref<AssetNode> UpdatePlan::FindPatch(const AssetConfig& remote, const String& localVersion) {
  if (remote.isPatchEmpty()) return nullptr;
  return remote.patchList->Find(PatchId(remote.version, localVersion));
}

UpdatePlan::UpdatePlan(const Ref<AssetConfig>& local, const Ref<AssetConfig>& remote,
                       const UpdateSettings& settings, bool mayUsePatch) {
  // Builds the index, which refuses repeated ids, even where the comparison would not need it:
  // once saved, such a catalogue would fail every load and every later update.
  if (remote->resList) remote->resList->Contains("");

  AssetConfig::Nodes wanted;
  AssetConfig::Nodes dropped;
  AssetConfig::FindUpdateAssets(local, remote, wanted, dropped);
  if (!dropped->empty()) PlanDeletions(dropped, *remote, settings);
  addsEntries_ = !wanted->empty();
  PlanDownloads(wanted, settings);

  if (!addsEntries_ || !mayUsePatch) return;
  if (const Ref<AssetNode> patch = FindPatch(*remote, local->version)) {
    usesPatch_ = true;
    remote_ = remote;
    wanted_ = wanted;
    downloads_ = {
        {patch, TempFile::OfEntry(settings.tempFolder, *patch), {PathInStore(*patch, settings)}}};
  }
}

void UpdatePlan::PlanDeletions(const AssetConfig::Nodes& entries, const AssetConfig& remote,
                               const UpdateSettings& settings) {
  // Entries may share a file, which must stay for as long as one of them does.
  std::unordered_set<std::string_view> stillListed;
  for (int i = 0; !remote.isResEmpty() && i < remote.resList->nodeCount(); ++i) {
    const Ref<AssetNode> entry = remote.resList->GetAt(i);
    if (!entry->placeHolder()) stillListed.insert(entry->url());
  }
  for (const Ref<AssetNode> entry : entries) {
    if (entry->placeHolder() || stillListed.contains(entry->url())) continue;
    droppedFiles_.push_back(PathInStore(*entry, settings));
  }
}

void UpdatePlan::PlanDownloads(const AssetConfig::Nodes& entries, const UpdateSettings& settings) {
  std::unordered_map<String, size_t> positionByMd5;
  for (const Ref<AssetNode> entry : entries) {
    if (entry->placeHolder()) continue;
    const auto [position, isNew] = positionByMd5.try_emplace(entry->md5(), downloads_.size());
    if (isNew) downloads_.push_back({entry, TempFile::OfEntry(settings.tempFolder, *entry)});

    Download& download = downloads_[position->second];
    CheckSameContent(*download.node, *entry);
    download.storagePaths.push_back(PathInStore(*entry, settings));
  }
}

void UpdatePlan::CheckPatch(const PatchArchive& archive) const {
  // By the names' lexical normal forms, which name the same places as their spellings.
  std::unordered_map<std::string, const AssetNode*> listed;
  for (int i = 0; !remote_->isResEmpty() && i < remote_->resList->nodeCount(); ++i) {
    const AssetNode& entry = *remote_->resList->GetAt(i);
    if (!entry.placeHolder()) listed.try_emplace(LexicalForm(entry.url()), &entry);
  }
  std::unordered_set<std::string_view> held;
  for (const PatchArchive::FileEntry& file : archive.files()) {
    const auto entry = listed.find(file.name);
    if (entry == listed.end()) {
      throw InvalidDataException(
          fmt::format("The patch holds {}, which the new catalogue does not list", file.name));
    }
    const AssetNode& node = *entry->second;
    if (file.size != node.size() || (node.crc32() != 0 && file.crc32 != node.crc32())) {
      throw InvalidDataException(fmt::format(
          "The patch holds another version of {}: {} bytes with CRC-32 {:08x}, where the new "
          "catalogue lists {} bytes with {:08x}",
          file.name, file.size, file.crc32, node.size(), node.crc32()));
    }
    held.insert(file.name);
  }
  for (const Ref<AssetNode> entry : wanted_) {
    if (entry->placeHolder() || held.contains(LexicalForm(entry->url()))) continue;
    throw InvalidDataException(
        fmt::format("The patch lacks {}, which the new catalogue changes", entry->url().text()));
  }
}

void UpdatePlan::DeleteAssets(StoreChange& change) const {
  for (const std::string& file : droppedFiles_) {
    if (!Files::Exists(file)) continue;
    Files::Delete(file);
    change.Changed(file);
  }
}

void UpdatePlan::PlaceDownloads(StoreChange& change) const {
  for (const Download& download : downloads_) {
    const std::string& last = download.storagePaths.back();
    for (const std::string& target : download.storagePaths) {
      Files::CreateDirectoryFor(target);
      // Neither leaves the file torn, but a move from another device can fail after it has
      // replaced the file, while it deletes the download.
      if (&target == &last) {
        change.Writing(target);
        Files::Move(download.file.path(), target);
      } else {
        Files::Copy(download.file.path(), target);
      }
      change.Changed(target);
    }
  }
}

void UpdatePlan::TakeBackDownloads() const {
  for (const Download& download : downloads_) {
    // A download that is gone from there was moved, to the last of its places.
    const std::string& moved = download.storagePaths.back();
    if (usesPatch_ || Files::Exists(download.file.path()) || !Files::Exists(moved)) continue;
    Files::Move(moved, download.file.path());
  }
}

}  // namespace kr
