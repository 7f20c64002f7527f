/*
 * Lists a zip's plain files once, in the constructor, then works through that list in slices of
 * time, streaming each file in small chunks. Three cursors run over the one list: checked_ moves
 * on its own, while placed_ follows unpacked_, and the files between those two are drafts awaiting
 * their rename. Continue drafts a slice and places it before it returns; Draft leaves the renaming
 * to a later Place. The folder is not remembered, so the calls that write, place or discard drafts
 * must be given the same one.
 */
#include "framework/core/update/patch_archive.h"

#include <fmt/core.h>
#include <zip.h>

#include <array>
#include <unordered_map>

#include "base/exception.h"
#include "framework/core/files/store_paths.h"
#include "framework/core/scheduler/real_timer.h"
#include "platform/engine/services/file_stream.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

constexpr int64_t kMillisecondsPerSlice = 100;
constexpr size_t kBufferSize = 4096;

[[noreturn]] void ThrowDamaged(std::string_view entry, std::string_view reason) {
  throw InvalidDataException(fmt::format("Entry {} of the patch is damaged: {}", entry, reason));
}

}  // namespace

PatchArchive::PatchArchive(const std::string& path)
    : archive_(zip_open(path.c_str(), ZIP_RDONLY, nullptr), &zip_discard) {
  if (!archive_) throw InvalidDataException(path + " is not a readable zip archive");

  entryCount_ = static_cast<int>(zip_get_num_entries(archive_.get(), 0));
  for (int index = 0; index < entryCount_; ++index) {
    zip_stat_t entry;
    // ZIP_FL_ENC_RAW yields the name's bytes as stored, without conversion to UTF-8.
    if (zip_stat_index(archive_.get(), index, ZIP_FL_ENC_RAW, &entry) != 0) {
      ThrowDamaged(std::to_string(index), zip_strerror(archive_.get()));
    }
    const std::string_view name = entry.name;
    if (name == "./") continue;
    // Tested before folder entries are dropped, so a bad folder name also rejects the archive.
    if (!StaysInsideFolder(name)) throw InvalidDataException(UnsafeEntryText(name, name));
    if (!name.ends_with('/')) {
      files_.push_back(
          {entry.index, LexicalForm(name), entry.size, static_cast<uint32_t>(entry.crc)});
    }
  }
}

bool PatchArchive::Check() {
  return ForEachInSlice(checked_,
                        [this](const FileEntry& entry) { Read(entry, [](std::string_view) {}); });
}

bool PatchArchive::Continue(const std::string& outFolder) {
  bool hasMore = false;
  try {
    // If this throws, unpacked_ still points at the file that failed, so the Place in the handler
    // stops short of it.
    hasMore = Draft(outFolder);
  } catch (...) {
    // Those written before the failure are whole.
    Place(outFolder);
    throw;
  }
  Place(outFolder);
  return hasMore;
}

bool PatchArchive::Draft(const std::string& outFolder) {
  return ForEachInSlice(unpacked_, [&](const FileEntry& entry) {
    const std::string target = JoinPath(outFolder, entry.name);
    Files::CreateDirectoryFor(target);
    Unpack(entry, DraftOf(target));
  });
}

void PatchArchive::Place(const std::string& outFolder,
                         const std::function<void(const std::string& target)>& placing) {
  // Two spellings of one name share a draft, which holds the later one's bytes, as it would hold
  // the place had each been placed at once.
  std::unordered_map<std::string_view, size_t> last;
  // With names a, b, a at 0, 1 and 2, last[a] is 2: the loop below passes over 0, then renames b
  // and the later a. The keys are views into files_, which must not change meanwhile.
  for (size_t i = placed_; i < unpacked_; ++i) last[files_[i].name] = i;
  // Beside the file, so one rename: a bundle that opens it meanwhile reads the old file whole,
  // and one that had opened it keeps reading that.
  for (; placed_ < unpacked_; ++placed_) {
    if (last.at(files_[placed_].name) != placed_) continue;
    const std::string target = JoinPath(outFolder, files_[placed_].name);
    if (placing) placing(target);
    // A rename that throws leaves placed_ on this file, so Drafts still lists it.
    Files::Move(DraftOf(target), target);
  }
}

std::vector<std::string> PatchArchive::Drafts(const std::string& outFolder) const {
  std::vector<std::string> drafts;
  for (size_t i = placed_; i < unpacked_; ++i) {
    drafts.push_back(DraftOf(JoinPath(outFolder, files_[i].name)));
  }
  return drafts;
}

void PatchArchive::DiscardDrafts(const std::string& outFolder) const {
  // Guarded one by one, so that a failed deletion does not keep the remaining drafts from being
  // tried.
  for (const std::string& draft : Drafts(outFolder)) Guarded([&] { Files::Delete(draft); });
}

bool PatchArchive::ForEachInSlice(size_t& next,
                                  const std::function<void(const FileEntry&)>& step) const {
  const int64_t start = RealTimer::elapsedMilliseconds();
  for (; next < files_.size(); ++next) {
    // The clock is read between files, never within one: a file begun at 99 ms is still finished,
    // however large. On true, next names the file to resume with.
    if (RealTimer::elapsedMilliseconds() - start > kMillisecondsPerSlice) return true;
    step(files_[next]);
  }
  return false;
}

void PatchArchive::Read(const FileEntry& entry, const Sink& sink) const {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> source(
      zip_fopen_index(archive_.get(), entry.index, 0), &zip_fclose);
  if (!source) ThrowDamaged(entry.name, zip_strerror(archive_.get()));

  std::array<char, kBufferSize> buffer;
  uint64_t read = 0;
  // The read that meets the end is the one that compares the CRC-32.
  while (const zip_int64_t count = zip_fread(source.get(), buffer.data(), buffer.size())) {
    if (count < 0) ThrowDamaged(entry.name, zip_file_strerror(source.get()));
    // Compared before the sink is called, so bytes beyond the stated size are never written.
    if ((read += count) > entry.size) ThrowDamaged(entry.name, "it is longer than stated");
    sink({buffer.data(), static_cast<size_t>(count)});
  }
  if (read < entry.size) ThrowDamaged(entry.name, "it is shorter than stated");
}

void PatchArchive::Unpack(const FileEntry& entry, const std::string& draft) const {
  try {
    FileStream file(draft, FileStream::Mode::Replace);
    Read(entry, [&file](std::string_view bytes) { file.Write(bytes); });
    file.Flush();
  } catch (...) {
    // The stream is closed by now, as it went out of scope with the try block. DiscardDrafts would
    // miss this draft, since unpacked_ does not count it yet.
    Guarded([&] { Files::Delete(draft); });
    throw;
  }
}

}  // namespace kr
