#pragma once

#include "framework/core/update/temp_file.h"
#include "framework/core/update/update_settings.h"

namespace kr {

class PatchArchive;
class StoreChange;

/// What it takes to bring the store from one catalogue to another. Making a plan checks every name
/// that will become a path, and touches no file.
class UpdatePlan {
 public:
  /// One file to fetch, and the places in the store of all the entries with its checksum text.
  struct Download {
    Ref<AssetNode> node;
    TempFile file;
    std::vector<std::string> storagePaths;
  };

  static std::string PatchId(std::string_view version, std::string_view earlierVersion);
  /// The archive that leads from that version to `remote`, or null.
  static Ref<AssetNode> FindPatch(const AssetConfig& remote, const String& localVersion);

  /// Throws an invalid-data exception that names an entry which cannot be used.
  UpdatePlan(const Ref<AssetConfig>& local, const Ref<AssetConfig>& remote,
             const UpdateSettings& settings, bool mayUsePatch);

  /// False if the new catalogue only drops entries, or lists the same ones.
  bool addsEntries() const { return addsEntries_; }
  /// The one download is an archive of the new files.
  bool usesPatch() const { return usesPatch_; }
  const std::vector<Download>& downloads() const { return downloads_; }

  /// Throws an invalid-data exception unless the archive holds every file that the new catalogue
  /// adds or changes, and only files that it lists, each with the size and CRC-32 of its entry.
  void CheckPatch(const PatchArchive& archive) const;

  void DeleteAssets(StoreChange& change) const;
  /// Moves each download into place, so that its bytes are written once; copies it first to any
  /// other place that wants the same content.
  void PlaceDownloads(StoreChange& change) const;
  /// Moves the downloads that were placed back to "TempAssets", where the next attempt finds them.
  void TakeBackDownloads() const;

 private:
  void PlanDeletions(const AssetConfig::Nodes& entries, const AssetConfig& remote,
                     const UpdateSettings& settings);
  void PlanDownloads(const AssetConfig::Nodes& entries, const UpdateSettings& settings);

  bool addsEntries_ = false;
  bool usesPatch_ = false;
  Ref<AssetConfig> remote_;
  AssetConfig::Nodes wanted_;
  std::vector<Download> downloads_;
  std::vector<std::string> droppedFiles_;
};

}  // namespace kr
