/*
 * Supplies the script runtime's settings on Android, fetching the library folder and the override
 * text on first use and keeping them for later calls.
 */
#include "host/script_config/android_script_config.h"

#include "framework/core/files/streaming_asset_reader.h"
#include "platform/engine/java/java_class.h"

namespace kr {

AndroidScriptConfig::AndroidScriptConfig(std::span<const String> packageOnlyAssemblies) {
  RegisterAssemblies(packageOnlyAssemblies);
}

String AndroidScriptConfig::libraryDirectory() {
  if (libDir_.isNull()) libDir_ = DetermineAppNativeLibDir();
  return libDir_;
}

String AndroidScriptConfig::overrideConfig() {
  // Null, not empty, marks a text that has not been read yet. A missing file gives an empty text.
  if (overrideConfig_.isNull()) {
    const auto bytes = StreamingAssetReader::ReadStreamingAsset("mono_android_config.xml");
    overrideConfig_ = bytes ? std::string(bytes.span().begin(), bytes.span().end()) : "";
  }
  return overrideConfig_;
}

String AndroidScriptConfig::DetermineAppNativeLibDir() {
  return JavaClass("com.tallowbay.util.TBNativeHelper").CallStatic<String>("getNativeLibPath");
}

}  // namespace kr
