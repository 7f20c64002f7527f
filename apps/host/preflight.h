#pragma once

#include <string>

// What must hold for the game to run at all. Each throws an exception whose message is one line for
// the person who started the host.

namespace kr {

void CheckPackage(const std::string& folder);
void PrepareDataFolder(const std::string& folder);

/// For the end of a start or a reset, which only log their failures.
void CheckScriptsStarted();

}  // namespace kr
