#include "update_test.h"

#include "framework/core/util/memory_environment.h"
#include "platform/engine/services/files.h"

namespace kr {

UpdateTest::UpdateTest() {
  first.AddFile("Bundles/kept.ab", SampleBytes(3000, 1));
  first.AddFile("Assemblies/changed.dll", SampleBytes(3000, 2));
  first.AddFile("Bundles/dropped.ab", SampleBytes(3000, 3));
  first.WritePackage(store, {});
  local = first.Catalogue();

  second.AddFile("Bundles/kept.ab", SampleBytes(3000, 1));
  second.AddFile("Assemblies/changed.dll", SampleBytes(4000, 4));
  second.AddFile("New/deep/plain.bin", "too short to be compressed");
  second.AddFile("Bundles/twin1.ab", SampleBytes(5000, 5));
  second.AddFile("Bundles/twin2.ab", SampleBytes(5000, 5));
  remote = second.PublishFiles(served.path(), {.compress = true, .patchFrom = {first}});
  Republish();
  Configure();
}

void UpdateTest::Configure(int retryCount) {
  // Like a script's callback, which cannot pass on what it throws.
  const auto save = [this](const Ref<AssetConfig>& catalogue) {
    Guarded([&] {
      if (beforeSave) beforeSave();
      AssetConfig::UpdateDefault(catalogue, manager->storagePath());
    });
  };
  manager->Configure(server.address(), data.path(), data.path(), save, 0, retryCount, nullptr);
}

void UpdateTest::Republish() {
  publication = Release::PublishCatalogue(served.path(), remote);
}

void UpdateTest::UsePatches() {
  MemoryEnvironment::SetValue("HOT_UPDATE_PATCH_ON", "");
}

void UpdateTest::Start() {
  results.clear();
  manager->Start(local, "2", catalogueUrl(), "2", warmId, onProgress,
                 [this](UpdateResult result, const String& text) {
                   results.push_back(result);
                   error = text.text();
                 });
}

UpdateTest::UpdateResult UpdateTest::Finish() {
  StepUntil([this] { return !results.empty(); });
  Step(3);
  EXPECT_EQ(results.size(), 1u);
  return results.at(0);
}

UpdateTest::UpdateResult UpdateTest::Update() {
  Start();
  return Finish();
}

testing::AssertionResult UpdateTest::StoreHolds(const Release& release) const {
  FileSet found;
  for (const std::string& file : Files::List(store)) found[file] = Files::Read(store + "/" + file);
  found.erase("AssetConfig.bytes");
  const Ref<AssetConfig> catalogue = AssetConfig::LoadFromDisk(store + "/AssetConfig.bytes");
  if (found == release.files() && catalogue->version == release.Catalogue()->version) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "version " << catalogue->version.text() << " with "
                                     << testing::PrintToString(Files::List(store)) << error;
}

}  // namespace kr
