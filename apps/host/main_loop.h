#pragma once

#include <optional>
#include <string>

namespace kr {

struct HostOptions {
  std::string package;
  std::string data;
  std::optional<int> frames;
  std::string screenshot;
};

/// Starts the engine with the first scene and runs frames until it is time to quit, and gives the
/// exit code that the scripts quit with. Throws if the scripts cannot be started, at first or after
/// a reset, or if the screenshot cannot be saved.
int RunHost(const HostOptions& options);

}  // namespace kr
