#include "support/disk_journal.h"

#include <filesystem>

#include "base/exception.h"
#include "platform/engine/services/files.h"

namespace kr {
namespace {

bool IsBelow(const std::string& path, const std::string& folder) {
  return path.starts_with(folder + "/");
}

std::string FolderOf(const std::string& path) {
  return std::filesystem::path(path).parent_path();
}

}  // namespace

DiskJournal::DiskJournal(std::string folder) : folder_(std::move(folder)) {
  Files::SetObserver([this](std::string_view operation, const std::string& path) {
    if (path != folder_ && !IsBelow(path, folder_)) return;
    steps_.push_back({std::string(operation), path});
    if (operation == "flush" || path.find(failingPathPart_) == path.npos) return;
    if (failing_ && matchingChanges_++ == *failing_) {
      throw IOException("No space left on the disk for " + path);
    }
  });
}

DiskJournal::~DiskJournal() {
  Files::SetObserver(nullptr);
}

void DiskJournal::FailChange(size_t number, std::string pathPart) {
  failing_ = number;
  failingPathPart_ = std::move(pathPart);
  matchingChanges_ = 0;
}

size_t DiskJournal::changeCount() const {
  return std::ranges::count_if(steps_, [](const Step& step) { return step.operation != "flush"; });
}

testing::AssertionResult DiskJournal::SurvivesPowerCuts(const std::string& store,
                                                        const std::string& marker) const {
  // Each change waits for flushes: a written file for one of itself (unless it is gone by now),
  // anything made or removed for one of its folder. Until then a power cut could undo it.
  struct Pending {
    std::string path;
    bool needsFile;
    bool needsFolder = true;
  };
  std::vector<Pending> pending;
  bool isMarkerWritten = false;
  bool isMarked = false;
  const auto failure = [](const Step& step, std::string_view what) {
    return testing::AssertionFailure() << step.operation << " " << step.path << ": " << what;
  };

  for (const Step& step : steps_) {
    if (step.path != store && !IsBelow(step.path, store)) continue;
    if (step.operation == "flush") {
      for (Pending& change : pending) {
        if (change.path == step.path) change.needsFile = false;
        if (FolderOf(change.path) == step.path && !change.needsFile) change.needsFolder = false;
      }
      std::erase_if(pending, [](const Pending& change) { return !change.needsFolder; });
      if (isMarkerWritten && pending.empty() && step.path == store) isMarked = true;
      continue;
    }
    if (step.path == marker && step.operation == "delete") {
      if (!pending.empty()) return failure(step, "before " + pending.front().path + " is flushed");
      isMarkerWritten = isMarked = false;
      continue;
    }
    if (step.path == marker) isMarkerWritten = true;
    if (step.path != marker && !isMarked) return failure(step, "changes an unmarked store");
    const bool isFile = step.operation != "delete" && step.operation != "create";
    pending.push_back({step.path, isFile && Files::Exists(step.path)});
  }
  if (!pending.empty()) return testing::AssertionFailure() << pending.front().path << " unflushed";
  return testing::AssertionSuccess();
}

}  // namespace kr
