/*
 * Builds the two releases that the update tests move between, and runs the manager from one to the
 * other. The constructor installs the first release in the store and publishes the second; Start
 * launches an update, Finish steps until its result arrives, and StoreHolds compares the store
 * with a release. WithCrc32Of0 stands apart and makes content with a chosen checksum.
 */
#include "update_test.h"

#include <array>
#include <cstring>

#include "framework/core/download/crc32.h"
#include "framework/core/util/memory_environment.h"
#include "platform/engine/services/files.h"

namespace kr {

std::string WithCrc32Of0(std::string bytes) {
  bytes.append(4, '\0');
  const auto crcWith = [&bytes](uint32_t tail) {
    std::memcpy(bytes.data() + bytes.size() - 4, &tail, 4);
    Crc32::PerByteCrc32 crc;
    crc.ComputeNextRangeBytes(bytes);
    return crc.GetCurrentCrc32();
  };
  // The CRC-32 of the whole is affine in the tail's bits: solve for 0 over GF(2), keeping for each
  // leading bit an image and the tail that gives it.
  const uint32_t base = crcWith(0);
  std::array<std::pair<uint32_t, uint32_t>, 32> basis{};
  for (int bit = 0; bit < 32; ++bit) {
    // Both halves are always combined alike, so first stays the change in CRC that the tail bits
    // in second cause.
    std::pair<uint32_t, uint32_t> column{crcWith(1u << bit) ^ base, 1u << bit};
    for (int top = 31; top >= 0 && column.first != 0; --top) {
      if (!(column.first >> top & 1)) continue;
      // A stored image has its top bit set, so 0 marks a free slot. For example, 0110 meets 0101
      // in slot 2, becomes 0011 and settles in slot 1.
      if (basis[top].first == 0) {
        basis[top] = column;
        break;
      }
      column = {column.first ^ basis[top].first, column.second ^ basis[top].second};
    }
  }
  uint32_t rest = base;
  uint32_t tail = 0;
  // Going downwards matters: an image has no bits above its slot, so bits already cleared stay
  // clear. If base is 0, tail stays 0.
  for (int top = 31; top >= 0; --top) {
    if (rest >> top & 1) {
      rest ^= basis[top].first;
      tail ^= basis[top].second;
    }
  }
  // Called for its write into bytes, which would otherwise keep the last trial tail, 1u << 31.
  crcWith(tail);
  return bytes;
}

UpdateTest::UpdateTest() {
  first.AddFile("Bundles/kept.ab", SampleBytes(3000, 1));
  first.AddFile("Assemblies/changed.dll", SampleBytes(3000, 2));
  first.AddFile("Bundles/dropped.ab", SampleBytes(3000, 3));
  first.WritePackage(store, {});
  local = first.Catalogue();

  // Against the first release, one file stays the same, one changes, one is gone and three are
  // new, two of them with equal content.
  second.AddFile("Bundles/kept.ab", SampleBytes(3000, 1));
  second.AddFile("Assemblies/changed.dll", SampleBytes(4000, 4));
  second.AddFile("New/deep/plain.bin", "too short to be compressed");
  second.AddFile("Bundles/twin1.ab", SampleBytes(5000, 5));
  second.AddFile("Bundles/twin2.ab", SampleBytes(5000, 5));
  remote = second.PublishFiles(served.path(), {.compress = true, .patchFrom = {first}});
  Republish();
  Configure();
}

void UpdateTest::Configure(int retryCount, int maxDownloadNum) {
  // Like a script's callback, which cannot pass on what it throws.
  const auto save = [this](const Ref<AssetConfig>& catalogue) {
    Guarded([&] {
      // Looked up when the save runs, so a test can set it after the constructor has called
      // Configure.
      if (beforeSave) beforeSave();
      AssetConfig::UpdateDefault(catalogue, manager->storagePath());
    });
  };
  manager->Configure(server.address(), data.path(), data.path(), save, maxDownloadNum, retryCount,
                     nullptr);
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
  // Steps on a little so that a second result, if there were one, would be counted.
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
  // The catalogue is compared by version alone. The other files must match in name and content, so
  // a leftover dropped.ab fails the check for the second release just as a missing file does.
  found.erase("AssetConfig.bytes");
  const Ref<AssetConfig> catalogue = AssetConfig::LoadFromDisk(store + "/AssetConfig.bytes");
  if (found == release.files() && catalogue->version == release.Catalogue()->version) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "version " << catalogue->version.text() << " with "
                                     << testing::PrintToString(Files::List(store)) << error;
}

}  // namespace kr
