// An update compares the stored catalogue with a downloaded one, two JSON texts that this takes
// from the input on either side of its first NUL byte. A version that is not a number throws the
// format exception; a list that repeats an id, or has an entry without one, the argument exception
// of its index; and a catalogue or plan that cannot be used the invalid-data one. A plan that is
// made must keep every path it names inside the store and the temporary folder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/exception.h"
#include "framework/core/catalogue/catalogue_json.h"
#include "framework/core/update/update_plan.h"

namespace kr {
namespace {

constexpr std::string_view kStore = "/data/RemoteAssets";
constexpr std::string_view kTemp = "/data/TempAssets";

bool IsBelow(std::string_view path, std::string_view folder) {
  if (!path.starts_with(folder) || path.size() <= folder.size() + 1) return false;
  return path[folder.size()] == '/' && path.find("/../") == path.npos && !path.ends_with("/..");
}

void Plan(std::string_view localText, std::string_view remoteText) {
  const UpdateSettings settings{.storeFolder = std::string(kStore),
                                .tempFolder = std::string(kTemp),
                                .versionCompareFunc = &AssetConfig::VersionCompare};
  const Ref<AssetConfig> local = CatalogueJson::ReadConfig(localText);
  const Ref<AssetConfig> remote = CatalogueJson::ReadConfig(remoteText);
  if (!settings.IsOlder(local->version, remote->version)) return;

  const UpdatePlan plan(local, remote, settings, true);
  for (const UpdatePlan::Download& download : plan.downloads()) {
    if (!IsBelow(download.file.path(), kTemp)) __builtin_trap();
    for (const std::string& path : download.storagePaths) {
      if (!IsBelow(path, kStore)) __builtin_trap();
    }
  }
}

}  // namespace
}  // namespace kr

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  if (split == input.npos) return 0;
  try {
    kr::Plan(input.substr(0, split), input.substr(split + 1));
  } catch (const kr::InvalidDataException&) {
  } catch (const kr::FormatException&) {
  } catch (const kr::ArgumentOutOfRangeException&) {
    throw;
  } catch (const kr::ArgumentException&) {
  }
  return 0;
}
