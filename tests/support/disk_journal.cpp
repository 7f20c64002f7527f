/*
 * Records the changes and flushes made below a folder, can make a chosen one fail, and afterwards
 * judges whether their order would survive a power cut. The constructor hooks into Files, and the
 * observers fill the list of steps while code under test runs. The two checks replay that list
 * through Follow, which keeps the changes that are not yet durable.
 */
#include "support/disk_journal.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fmt/core.h>

#include "base/exception.h"
#include "platform/engine/services/files.h"

namespace kr {
namespace {

// The slash keeps "a/bc" from counting as below "a/b".
bool IsBelow(const std::string& path, const std::string& folder) {
  return path.starts_with(folder + "/");
}

bool IsAtOrBelow(const std::string& path, const std::string& folder) {
  return path == folder || IsBelow(path, folder);
}

std::string FolderOf(const std::string& path) {
  return std::filesystem::path(path).parent_path();
}

}  // namespace

DiskJournal::DiskJournal(std::string folder) : folder_(std::move(folder)) {
  // Flushes ahead come from a worker; the observer is called under a lock.
  Files::SetObserver([this](std::string_view operation, const std::string& path) {
    if (!IsAtOrBelow(path, folder_)) return;
    // Recorded before any failure is thrown, so the steps include the one that failed.
    steps_.push_back({std::string(operation), path});
    const Step& step = steps_.back();
    if (watcher_) watcher_(step);
    std::optional<Failing>& failing = operation == "flush" ? failingFlush_ : failingChange_;
    if (!failing || path.find(failing->pathPart) == path.npos) return;
    // Counts matches from 0: a number of 2 lets two matching steps pass, fails the third and lets
    // later ones through.
    if (failing->matching++ != failing->number) return;
    if (operation == "flush") throw IOException("Input/output error while flushing " + path);
    if (failing->tears) Tear(step);
    throw IOException("No space left on the disk for " + path);
  });
  Files::SetRenameObserver([this](const std::string& from, const std::string& to) {
    if (DeviceOf(from) == DeviceOf(to)) return;
    throw std::system_error(std::make_error_code(std::errc::cross_device_link), from + " " + to);
  });
  // Reads come from workers too, one at a time.
  Files::SetReadObserver([this](const std::string& path) {
    const std::lock_guard lock(readMutex_);
    // Noted before the filters, because Tear needs the source of a copy even if it lies outside
    // the folder.
    lastRead_[std::this_thread::get_id()] = path;
    if (!failingRead_ || !IsAtOrBelow(path, folder_)) return;
    if (path.find(failingRead_->pathPart) == path.npos) return;
    if (failingRead_->matching++ == failingRead_->number) {
      throw IOException("Input/output error while reading " + path);
    }
  });
}

// The observers hold a pointer to this object and must not outlive it.
DiskJournal::~DiskJournal() {
  Files::SetObserver(nullptr);
  Files::SetRenameObserver(nullptr);
  Files::SetReadObserver(nullptr);
}

void DiskJournal::PutOnAnotherDevice(std::string folder) {
  otherDevices_.push_back(std::move(folder));
}

// The index of the first listed folder that holds the path. Paths in none share the number past
// the end, so with two folders listed they are all on device 2.
size_t DiskJournal::DeviceOf(const std::string& path) const {
  const auto device = std::ranges::find_if(
      otherDevices_, [&](const std::string& folder) { return IsAtOrBelow(path, folder); });
  return static_cast<size_t>(device - otherDevices_.begin());
}

void DiskJournal::FailChange(size_t number, std::string pathPart) {
  failingChange_ = Failing{number, std::move(pathPart)};
}

void DiskJournal::TearChange(size_t number, std::string pathPart) {
  failingChange_ = Failing{number, std::move(pathPart), 0, true};
}

void DiskJournal::FailFlush(size_t number, std::string pathPart) {
  failingFlush_ = Failing{number, std::move(pathPart)};
}

void DiskJournal::FailRead(size_t number, std::string pathPart) {
  const std::lock_guard lock(readMutex_);
  failingRead_ = Failing{number, std::move(pathPart)};
}

// Leaves what an interrupted change could leave: an empty file for a write, the first half for a
// copy, so 50 of 101 bytes. Other operations leave nothing behind. It throws in each case and
// never returns to the observer.
void DiskJournal::Tear(const Step& step) {
  // Written past the files observer, which holds its lock while it runs.
  const auto leave = [&step](std::string_view bytes) {
    std::ofstream(step.path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
  };
  if (step.operation == "write") leave("");
  if (step.operation == "copy") {
    std::string source;
    {
      const std::lock_guard lock(readMutex_);
      // Relies on the copy having read its source on this same thread just before.
      source = lastRead_[std::this_thread::get_id()];
    }
    std::ifstream in(source, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    leave(std::string_view(bytes).substr(0, bytes.size() / 2));
    throw IOException(fmt::format("No space left on the disk for {}, after {} of {} bytes",
                                  step.path, bytes.size() / 2, bytes.size()));
  }
  throw IOException("No space left on the disk for " + step.path);
}

size_t DiskJournal::changeCount() const {
  return std::ranges::count_if(steps_, [](const Step& step) { return step.operation != "flush"; });
}

void DiskJournal::Follow(const Step& step, std::vector<Pending>& pending) {
  // A written file waits for a flush of itself (unless it is gone by now), then of its folder;
  // anything made, removed or replaced by a flushed draft waits for one of its folder.
  if (step.operation == "flush") {
    for (Pending& change : pending) {
      if (change.path == step.path) change.needsFile = false;
      // A folder's flush helps only after the file's own: flushed the other way round, the entry
      // stays pending until the folder is flushed again.
      if (FolderOf(change.path) == step.path && !change.needsFile) change.needsFolder = false;
    }
    std::erase_if(pending, [](const Pending& change) { return !change.needsFolder; });
    return;
  }
  // Once a removed folder's entry is gone, nothing that was in it can come back.
  if (step.operation == "delete") {
    std::erase_if(pending, [&](const Pending& change) { return IsBelow(change.path, step.path); });
  }
  const bool isFile =
      step.operation == "write" || step.operation == "copy" || step.operation == "move";
  pending.push_back({step.path, isFile && Files::Exists(step.path)});
}

// The marker must be written and durable before the store changes, and may be deleted only when
// nothing is pending. So after a cut, a store that is half changed still has its marker.
testing::AssertionResult DiskJournal::SurvivesPowerCuts(const std::string& store,
                                                        const std::string& marker) const {
  std::vector<Pending> pending;
  bool isMarkerWritten = false;
  bool isMarked = false;
  const auto failure = [](const Step& step, std::string_view what) {
    return testing::AssertionFailure() << step.operation << " " << step.path << ": " << what;
  };
  const auto isPending = [&pending](const std::string& path) {
    return std::ranges::any_of(pending, [&](const Pending& change) { return change.path == path; });
  };

  for (const Step& step : steps_) {
    const bool isChange = step.operation != "flush";
    // Flushes are never skipped, since Follow matches them to the pending changes by path.
    if (isChange && !IsAtOrBelow(step.path, store) && step.path != marker) continue;
    if (step.path == marker && step.operation == "delete") {
      if (!pending.empty()) return failure(step, "before " + pending.front().path + " is flushed");
      isMarkerWritten = isMarked = false;
    } else if (step.path == marker) {
      isMarkerWritten = true;
    } else if (isChange && !isMarked) {
      return failure(step, "changes an unmarked store");
    }
    Follow(step, pending);
    // Comes after Follow, so the flush that makes the marker durable counts at once.
    if (isMarkerWritten && !isPending(marker)) isMarked = true;
  }
  // This includes the marker's own deletion, which also needs its folder flushed.
  if (!pending.empty()) return testing::AssertionFailure() << pending.front().path << " unflushed";
  return testing::AssertionSuccess();
}

// Fails at the first change at or below the barrier while a change in the scope is still pending.
// Without a change to the barrier it succeeds, whatever is left unflushed.
testing::AssertionResult DiskJournal::IsDurableBefore(const std::string& scope,
                                                      const std::string& barrier) const {
  std::vector<Pending> pending;
  for (const Step& step : steps_) {
    if (step.operation != "flush" && IsAtOrBelow(step.path, barrier) && !pending.empty()) {
      return testing::AssertionFailure() << step.operation << " " << step.path << " before "
                                         << pending.front().path << " is flushed";
    }
    // Follows after the check, so a step that lies in both places is judged by the earlier ones
    // alone.
    if (IsAtOrBelow(step.path, scope) || step.operation == "flush") Follow(step, pending);
  }
  return testing::AssertionSuccess();
}

}  // namespace kr
