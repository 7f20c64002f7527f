// The preferences file lies on the player's disk, where it may be cut short, damaged or replaced.
// Such a file counts as empty; whatever is read, the settings work, and what is saved reads back.
// Each input is tried as it is and again with a right checksum, so that mutations reach the
// records behind it.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/service.h"
#include "fuzz/support/scratch_folder.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/preferences.h"

namespace kr {
namespace {

const std::string& DataFolder() {
  static const std::string folder = FuzzScratchFolder("fuzz_preferences").string();
  return folder;
}

void Restart() {
  ResetServices();
  Application::Configure({DataFolder(), DataFolder()});
}

void Require(bool condition) {
  if (!condition) std::abort();
}

void Check(std::string_view file) {
  Restart();
  Files::Write(DataFolder() + "/Preferences.bytes", file);
  for (const char* key : {"", "level", "name", "volume", "LastHotUpdateVersion"}) {
    Preferences::GetInt(key, 3);
    Preferences::GetFloat(key, 0.5f);
    Preferences::GetString(key, "fallback");
    Preferences::HasKey(key);
  }
  Preferences::SetInt("level", 12);
  Preferences::SetFloat("volume", 0.25f);
  Preferences::SetString("name", std::string_view("Ma\0rt\xC3\xA9n", 8));
  Preferences::DeleteKey("");
  Preferences::Save();

  Restart();
  Require(Preferences::GetInt("level") == 12);
  Require(Preferences::GetFloat("volume") == 0.25f);
  Require(Preferences::GetString("name").text() == std::string_view("Ma\0rt\xC3\xA9n", 8));
  Require(!Preferences::HasKey(""));
}

}  // namespace
}  // namespace kr

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string file(reinterpret_cast<const char*>(data), size);
  kr::Check(file);
  if (file.size() >= sizeof(uint32_t)) {
    const std::string_view body = std::string_view(file).substr(sizeof(uint32_t));
    const uint32_t checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    std::memcpy(file.data(), &checksum, sizeof checksum);
    kr::Check(file);
  }
  return 0;
}
