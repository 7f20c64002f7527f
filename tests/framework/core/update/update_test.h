#pragma once

#include <gmock/gmock.h>

#include "content_server/served_folder.h"
#include "framework/core/update/resource_update_manager.h"
#include "framework/support/framework_test.h"
#include "pack/release.h"

namespace kr {

/// The bytes with four more, chosen so that the CRC-32 of the whole is 0.
std::string WithCrc32Of0(std::string bytes);

/// A store that holds version 1, and a server that offers version 2 with a patch. Between them one
/// file is kept, one changed, one dropped, and three are new, two of those with the same content.
class UpdateTest : protected ServedFolder, public FrameworkTest {
 protected:
  using UpdateResult = ResourceUpdateManager::UpdateResult;

  UpdateTest();

  void Configure(int retryCount = 0, int maxDownloadNum = 0);
  /// Makes the server offer `remote`, as a test may have altered it.
  void Republish();
  static void UsePatches();

  void Start();
  /// Runs frames until there is a result, and some more to see that it stays the only one.
  UpdateResult Finish();
  UpdateResult Update();

  /// Whether the store holds just the files and the catalogue of that release.
  testing::AssertionResult StoreHolds(const Release& release) const;
  std::string catalogueUrl() const { return server.address() + publication.cataloguePath; }

  const std::string store = data / "RemoteAssets";
  const std::string temp = data / "TempAssets";
  const std::string marker = store + "/Assets.block";
  Release first{"1"};
  Release second{"2"};
  Ref<AssetConfig> local;
  Ref<AssetConfig> remote;
  Release::Publication publication;

  const Ref<ResourceUpdateManager> manager = ResourceUpdateManager::instance();
  std::function<void()> beforeSave;
  ResourceUpdateManager::ProgressCallback onProgress;
  String warmId;
  std::vector<UpdateResult> results;
  std::string error;
};

}  // namespace kr
