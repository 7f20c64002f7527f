#pragma once

#include "bridge/mono_env.h"

namespace kr {

/// What starting the script runtime needs to know of the platform. Each text may be null.
class IScriptConfig {
 public:
  virtual ~IScriptConfig() = default;

  /// Where the runtime's native libraries are.
  virtual String libraryDirectory() = 0;
  virtual String configDirectory() = 0;
  /// Configuration text that overrides the runtime's defaults.
  virtual String overrideConfig() = 0;
  virtual KR_MonoEnv::ImageLoadCallback imageLoadFunc() = 0;
};

}  // namespace kr
