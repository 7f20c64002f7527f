#pragma once

#include "host/script_config/mobile_script_config.h"

namespace kr {

/// The configuration that the host runs with. Make it after the file search paths are set.
class AndroidScriptConfig final : public MobileScriptConfig {
 public:
  explicit AndroidScriptConfig(std::span<const String> packageOnlyAssemblies = {});

  /// Asks the Java side.
  String libraryDirectory() override;
  String configDirectory() override { return nullptr; }
  /// The package's "mono_android_config.xml"; empty, after a logged error, if there is none.
  String overrideConfig() override;

 private:
  static String DetermineAppNativeLibDir();

  String libDir_;
  String overrideConfig_;
};

}  // namespace kr
