#include "framework/core/update/store_change.h"

#include "framework/core/files/store_paths.h"
#include "framework/core/update/resource_update_manager.h"
#include "platform/engine/services/files.h"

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

void StoreChange::Finish() {
  Files::FlushWithFolders(changed_, folder_);
  Files::Delete(MarkerIn(folder_));
  // Without this a power cut could bring the marker back, and the next start would wipe a store
  // that the update has reported as complete.
  Files::Flush(folder_);
}

}  // namespace kr
