/*
 * Measures an update against a reference in three rows: download time, longest frame while files
 * are placed, and peak memory. Each measurement publishes a generated release or writes it as a
 * package into a scratch folder, then drives the engine frame by frame until the work is done. The
 * time and frame rows keep the least of seven rounds, taken in turns with the reference. The
 * memory row starts this same program again with `--update`, and that process prints a single
 * number which the first one reads back.
 */
#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "content_server/served_folder.h"
#include "framework/core/download/content_address.h"
#include "framework/core/download/crc32.h"
#include "framework/core/download/resource_download_manager.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "framework/core/update/resource_update_manager.h"
#include "pack/release.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"
#include "support/compare.h"

namespace kr {
namespace {

constexpr int kSlots = 4;
constexpr uint64_t kMegabyte = 1'000'000;

/// Updates an empty store in `folder` to version 2, running frames as fast as they go.
void RunUpdate(const std::string& server, const std::string& cataloguePath,
               const std::string& folder) {
  const Engine engine({folder, folder});
  GameObject::Create()->AddComponent<GlobalScheduler>();
  const auto manager = ResourceUpdateManager::instance();
  // Writes the catalogue the manager hands over into the default configuration at the manager's
  // storage path.
  const auto save = [&](const Ref<AssetConfig>& catalogue) {
    AssetConfig::UpdateDefault(catalogue, manager->storagePath());
  };
  manager->Configure(server, folder, folder, save, kSlots, 0, nullptr);

  using Result = ResourceUpdateManager::UpdateResult;
  // Empty until the callback runs; the frame loop below takes that as its sign to go on. The
  // callback writes to it by reference, so it has to stay in scope until the loop ends.
  std::optional<std::pair<Result, String>> outcome;
  manager->Start(AssetConfig::defaultConfig(), "2", server + cataloguePath, nullptr,
                 [&](Result result, const String& error) {
                   outcome = {result, error};
                 });
  while (!outcome) Engine::RunFrame();
  // A failed update throws, so its time never enters a result.
  if (outcome->first != Result::Success) throw IOException(outcome->second);
}

void RunCommand(const std::string& command) {
  if (std::system(command.c_str()) != 0) throw IOException("This failed: " + command);
}

/// The time that `fill` takes with an empty folder; making and deleting that does not count.
double Milliseconds(FunctionRef<void(const std::string& folder)> fill) {
  const ScratchFolder folder;
  const auto start = std::chrono::steady_clock::now();
  fill(folder.path());
  // The elapsed time is worked out before `folder` is destroyed, which keeps the deletion out of
  // it.
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void MeasureDownload() {
  constexpr int kFiles = 1000;
  constexpr int kRounds = 7;
  ServedFolder site;
  const std::string& server = site.server.address();

  Release release("2");
  for (int i = 0; i < kFiles; ++i) {
    // 200 * 1'000'000 / 1000 makes 200'000 bytes a file, so 200 MB in all.
    release.AddFile(fmt::format("Bundles/{}.ab", i), SampleBytes(200 * kMegabyte / kFiles, i));
  }
  const Ref<AssetConfig> catalogue = release.PublishFiles(site.served.path(), {});
  const std::string path = Release::PublishCatalogue(site.served.path(), catalogue).cataloguePath;

  std::string list;
  // One `url` line per file in curl's config syntax, so that a thousand addresses need not fit on
  // a command line.
  for (const Ref<AssetNode> node : catalogue->resList->nodes) {
    list += fmt::format("url = {}\n", ContentAddress(server, node->url(), node->md5()));
  }
  site.served.Write("list", list);
  // The reference gets the same number of parallel transfers as the update. With `--fail` an HTTP
  // error counts as a failed transfer instead of saving the error page as a file.
  const std::string curl = fmt::format(
      "curl --no-progress-meter --fail --parallel --parallel-max {} --remote-name-all --config "
      "'{}'",
      kSlots, site.served / "list");

  // Infinity gives way to the first round, whatever it measures.
  double ours = INFINITY;
  double reference = INFINITY;
  for (int round = 0; round < kRounds; ++round) {
    ours =
        std::min(ours, Milliseconds([&](const auto& folder) { RunUpdate(server, path, folder); }));
    // curl saves under the remote names in its working directory, hence the `cd` into the scratch
    // folder.
    reference = std::min(reference, Milliseconds([&](const auto& folder) {
                           RunCommand(fmt::format("cd '{}' && {}", folder, curl));
                         }));
  }
  Report("update.download", ours, reference, "ms");
}

/// The longest frame of the background pass while it takes every file of the catalogue from
/// "CacheAssets", as the first start after a package change does.
double LongestPlacingFrame(const Release& release) {
  const ScratchFolder folder;
  release.WritePackage(folder / "CacheAssets", {});
  // Written long before, as such a store is: none of it is left for the placing to write out.
  std::vector<std::string> files;
  for (const std::string& file : Files::List(folder / "CacheAssets")) {
    files.push_back(folder / ("CacheAssets/" + file));
  }
  Files::FlushWithFolders(files, folder.path());

  const Engine engine({folder.path(), folder.path()});
  GameObject::Create()->AddComponent<GlobalScheduler>();
  const Ref<AssetConfig> catalogue = release.Catalogue();
  // Holds the id of every node, so the manager is asked for the whole catalogue.
  const auto ids = New<HashSet<String>>();
  for (const Ref<AssetNode> node : catalogue->resList->nodes) ids->Add(node->id);
  const auto manager = ResourceDownloadManager::instance();
  manager->Init(ids, catalogue, List<String>::Of({"http://127.0.0.1:9"}), folder.path(),
                folder / "Cache");
  manager->DownloadAll();

  // `after` stays 0 while "CacheAssets" exists. The frame that ends with the folder gone makes it
  // 1, and two more frames follow. The loop relies on the manager removing that folder once it is
  // emptied.
  double longest = 0;
  // A few frames past the last file, for whatever the placing leaves to a later frame.
  for (int after = 0; after < 3; after += Files::DirectoryExists(folder / "CacheAssets") ? 0 : 1) {
    const auto start = std::chrono::steady_clock::now();
    Engine::RunFrame();
    longest = std::max(
        longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  // One file of the package is not expected in "RemoteAssets", hence the count less one. Without
  // this check a pass that dropped files would look fast.
  if (Files::List(folder / "RemoteAssets").size() != files.size() - 1) {
    throw IOException("The placing left files out");
  }
  return longest;
}

void MeasureFrame() {
  constexpr int kFiles = 300;
  constexpr int kRounds = 7;
  Release release("2");
  for (int i = 0; i < kFiles; ++i) {
    release.AddFile(fmt::format("Bundles/{}.ab", i), SampleBytes(20'000, i));
  }
  double ours = INFINITY;
  double reference = INFINITY;
  for (int round = 0; round < kRounds; ++round) {
    ours = std::min(ours, LongestPlacingFrame(release));
    // The reference is the same pass with flushing off, so the gap between the two figures is what
    // flushing adds to the longest frame. It must be on again before the next round measures
    // `ours`.
    Files::SetFlushing(false);
    reference = std::min(reference, LongestPlacingFrame(release));
    Files::SetFlushing(true);
  }
  Report("update.frame", ours, reference, "ms");
}

/// The peak memory of a fresh process that updates one plain file of zeros.
double PeakMegabytesUpdating(uint64_t megabytes) {
  ServedFolder site;
  Release release("2");
  // The one byte only gets the file a node and an address; its content is replaced below.
  release.AddFile("big.bin", "x");
  const Ref<AssetConfig> catalogue = release.PublishFiles(site.served.path(), {});

  const Ref<AssetNode> node = catalogue->resList->GetAt(0);
  // The address is built from the checksum that was published, and the node keeps that checksum,
  // so the enlarged file is still found there.
  const std::string file = ContentAddress(site.served.path(), node->url(), node->md5());
  Files::Write(file, "");
  // Growing the file fills it with zeros without passing them through this process.
  std::filesystem::resize_file(file, megabytes * kMegabyte);
  const std::string zeros(kMegabyte, '\0');
  // Feeding the same megabyte again and again gives the checksum of the whole file while holding
  // only 1 MB of it.
  Crc32::PerByteCrc32 crc;
  for (uint64_t i = 0; i < megabytes; ++i) crc.ComputeNextRangeBytes(zeros);
  node->setSize(megabytes * kMegabyte);
  node->setCrc32(crc.GetCurrentCrc32());

  const ScratchFolder folder;
  // The catalogue is published only here, after the node got its new size and checksum. The link
  // is resolved in this process, because within the shell `/proc/self` would mean another program.
  RunCommand(fmt::format("'{}' --update '{}' '{}' '{}' >'{}'",
                         std::filesystem::read_symlink("/proc/self/exe").string(),
                         site.server.address(),
                         Release::PublishCatalogue(site.served.path(), catalogue).cataloguePath,
                         folder.path(), folder / "peak"));
  return std::stod(Files::Read(folder / "peak"));
}

}  // namespace
}  // namespace kr

namespace kr {
namespace {

/// Standard output is for the rows alone.
void LogOnlyFailures(LogType type, std::string_view message, std::string_view) {
  // In `--update` mode the parent parses standard output as a number, so even failures go to
  // standard error.
  if (type == LogType::Error || type == LogType::Exception) fmt::print(stderr, "{}\n", message);
}

}  // namespace
}  // namespace kr

int main(int argc, char** argv) {
  kr::Log::SetSink(kr::LogOnlyFailures);
  // Five arguments are the program, the switch, the server, the catalogue's path and the folder.
  if (argc == 5 && std::string_view(argv[1]) == "--update") {
    kr::RunUpdate(argv[2], argv[3], argv[4]);
    fmt::print("{}\n", kr::PeakResidentMegabytes());
    return 0;
  }
  kr::MeasureDownload();
  kr::MeasureFrame();
  // Compares a file of 1000 MB with one of 10 MB: the figures stay close if memory does not grow
  // with file size.
  kr::Report("update.memory", kr::PeakMegabytesUpdating(1000), kr::PeakMegabytesUpdating(10), "MB");
}
