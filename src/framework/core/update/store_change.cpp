#include "framework/core/update/store_change.h"

#include <filesystem>
#include <unordered_set>

#include "framework/core/files/store_paths.h"
#include "framework/core/files/withheld_files.h"
#include "framework/core/update/resource_update_manager.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"

namespace kr {

std::string StoreChange::MarkerIn(std::string_view storeFolder) {
  return JoinPath(storeFolder, ResourceUpdateManager::kBlockFileName);
}

StoreChange::StoreChange(std::string storeFolder) : folder_(std::move(storeFolder)) {
  const std::string marker = MarkerIn(folder_);
  Files::CreateDirectory(folder_);
  Files::Write(marker, "");
  Files::FlushWithFolders({marker}, folder_);
  ++events_;
}

StoreChange::~StoreChange() {
  ++events_;
}

void StoreChange::Changed(std::string file) {
  Writing(file);
  changed_.push_back(std::move(file));
}

void StoreChange::Writing(const std::string& file) const {
  WithheldFiles::Add({std::filesystem::path(file).lexically_relative(folder_).generic_string()});
}

void StoreChange::Stored() {
  WithheldFiles::Clear();
}

void StoreChange::EmptyStore(const std::vector<std::string>& kept) {
  std::unordered_set<std::string> spared(kept.begin(), kept.end());
  spared.insert(MarkerIn(folder_));
  for (const std::string& name : Files::List(folder_)) {
    std::string file = JoinPath(folder_, name);
    if (spared.contains(file)) continue;
    Files::Delete(file);
    Changed(std::move(file));
  }
}

void StoreChange::Finish() {
  Files::FlushWithFolders(changed_, folder_);
  Files::Delete(MarkerIn(folder_));
  // Without this a power cut could bring the marker back, and the next start would wipe a store
  // that the update has reported as complete. That costs the downloads, and never mixes versions:
  // the store is whole by now, so a failure here must not report the update as failed.
  Guarded([this] { Files::Flush(folder_); });
}

}  // namespace kr
