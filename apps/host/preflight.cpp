/*
 * Tests the package and the data folder before the engine starts, and the loaded scripts
 * afterwards, and throws at the first condition that fails.
 */
#include "preflight.h"

#include <fmt/core.h>
#include <unistd.h>

#include "base/exception.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "host/host_game.h"
#include "platform/engine/services/files.h"

namespace kr {
namespace {

// Both the file check and the load check go through this list, so an assembly added here must be
// in the package and must load.
constexpr const char* kAssemblies[] = {"KR_MonoLib", HostGame::kGameWrapperAssemblyName,
                                       HostGame::kGameScriptAssemblyName};

}  // namespace

void CheckPackage(const std::string& folder) {
  if (!Files::DirectoryExists(folder)) {
    throw Exception(fmt::format("the package {} is not a folder", folder));
  }
  for (const char* name : kAssemblies) {
    if (access(fmt::format("{}/Assemblies/{}.dll", folder, name).c_str(), R_OK) != 0) {
      throw Exception(
          fmt::format("the package {} has no readable Assemblies/{}.dll", folder, name));
    }
  }
}

void PrepareDataFolder(const std::string& folder) {
  try {
    Files::CreateDirectory(folder);
  } catch (const IOException& failure) {
    // The prefix tells the user which folder the input or output error is about.
    throw Exception("the data folder cannot be used. " + failure.message());
  }
  // A folder that was there already may still refuse access; making files in it takes both write
  // and search permission.
  if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
    throw Exception(fmt::format("the data folder {} is not writable", folder));
  }
}

void CheckScriptsStarted() {
  if (!KR_MonoEnv::initialized()) throw Exception("the scripts did not start; the log says why");
  for (const char* name : kAssemblies) {
    if (!KR_MonoDLL::LoadAssemblyByName(name)) {
      throw Exception(fmt::format("the script assembly {} cannot be loaded", name));
    }
  }
  if (!KR_MonoDLL::GetMonoClassByName("", HostGame::kGameScriptEntrypoint)) {
    throw Exception(fmt::format("the script assembly {} has no class {}",
                                HostGame::kGameScriptAssemblyName,
                                HostGame::kGameScriptEntrypoint));
  }
}

}  // namespace kr
