#include "fuzz/support/scratch_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace kr {
namespace {

std::filesystem::path& Made() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

std::filesystem::path FuzzScratchFolder(std::string_view fuzzer) {
  if (Made().empty()) {
    const char* temporary = std::getenv("TMPDIR");
    Made() = std::filesystem::path(temporary && *temporary ? temporary : "/tmp") /
             (std::string(fuzzer) + "." + std::to_string(getpid()));
    std::filesystem::remove_all(Made());
    std::filesystem::create_directories(Made());
    // The fuzzer ends by exiting, also when it has found something: the folder goes with it.
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Made(), ignored);
    });
  }
  return Made();
}

}  // namespace kr
