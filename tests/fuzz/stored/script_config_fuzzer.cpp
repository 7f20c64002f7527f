// What the host reads at start-up before the scripts run: the downloaded store's catalogue, the
// update's marker and the preferences. Any of them may be damaged or hostile. The check of the
// store must still end, leave no wipe request behind and store the package's version.
//
// An input is a byte of flags, then the store's catalogue, then, after the first "\n==\n", the
// preferences file. Flags: 1 leaves the update's marker, 2 gives the preferences file a right
// checksum, 4 empties the list of downloaded assets.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/service.h"
#include "framework/core/catalogue/asset_config.h"
#include "fuzz/support/scratch_folder.h"
#include "host/asset_check.h"
#include "host/build_info.h"
#include "host/out_of_package_assets.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/preferences.h"

namespace kr {
namespace {

struct Folders {
  Folders() {
    const auto root = FuzzScratchFolder("fuzz_script_config");
    package = (root / "package").string();
    data = (root / "data").string();
    Restart();
    const auto catalogue = New<AssetConfig>();
    catalogue->version = "1.0.1875";
    AssetConfig::UpdateDefault(catalogue, package);
  }

  void Restart() const {
    ResetServices();
    Application::Configure({package, data});
  }

  std::string package;
  std::string data;
};

void Require(bool condition) {
  if (!condition) std::abort();
}

std::string WithRightChecksum(std::string file) {
  if (file.size() < sizeof(uint32_t)) return file;
  const std::string_view body = std::string_view(file).substr(sizeof(uint32_t));
  const uint32_t checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
  std::memcpy(file.data(), &checksum, sizeof checksum);
  return file;
}

void Put(const std::string& file, std::string_view bytes) {
  Files::CreateDirectoryFor(file);
  Files::Write(file, bytes);
}

void Start(uint8_t flags, std::string_view catalogue, std::string_view preferences) {
  static const Folders folders;
  folders.Restart();
  std::filesystem::remove_all(folders.data);
  const std::string store = folders.data + "/RemoteAssets";
  Put(store + "/" + std::string(AssetConfig::kAssetConfigFileName), catalogue);
  Put(store + "/Bundles/downloaded", "");
  if (flags & 1) Put(store + "/Assets.block", "");
  Put(folders.data + "/Preferences.bytes",
      flags & 2 ? WithRightChecksum(std::string(preferences)) : std::string(preferences));
  if (flags & 4) OutOfPackageAssets::list()->Clear();

  DoAssetCheck();

  folders.Restart();
  Require(!Files::Exists(store + "/Assets.block"));
  Require(Preferences::GetInt(kRemoveAllAssetsKey) != 1);
  Require(Preferences::GetString(kLastHotUpdateVersionKey).text() ==
          build_info::kPackageGameVersion);
}

}  // namespace
}  // namespace kr

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  constexpr std::string_view kSeparator = "\n==\n";
  const size_t split = rest.find(kSeparator);
  const std::string_view catalogue = rest.substr(0, split);
  const std::string_view preferences =
      split == std::string_view::npos ? std::string_view() : rest.substr(split + kSeparator.size());
  kr::Start(data[0], catalogue, preferences);
  return 0;
}
