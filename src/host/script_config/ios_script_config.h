#pragma once

#include "host/script_config/mobile_script_config.h"

namespace kr {

/// The configuration for a platform whose package is a plain folder, and whose runtime needs no
/// settings. Make it after the file search paths are set.
class IOSScriptConfig final : public MobileScriptConfig {
 public:
  explicit IOSScriptConfig(std::span<const String> packageOnlyAssemblies = {});

  String libraryDirectory() override { return nullptr; }
  String configDirectory() override { return nullptr; }
  String overrideConfig() override { return nullptr; }

 protected:
  std::string GetAssemblyPathPrefix(const FileSysUtil::SearchPath& searchPath) const override;
};

}  // namespace kr
