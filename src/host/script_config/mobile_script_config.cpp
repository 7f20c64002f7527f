#include "host/script_config/mobile_script_config.h"

#include <filesystem>

#include "framework/core/files/streaming_asset_reader.h"
#include "platform/native_helper/native_helper.h"

namespace kr {

KR_MonoEnv::ImageLoadCallback MobileScriptConfig::imageLoadFunc() {
  return &native_helper::LoadImage;
}

void MobileScriptConfig::RegisterAssemblies(std::span<const String> packageOnlyAssemblies) const {
  StreamingAssetReader::MountPackage();
  native_helper::ResetAssemblySearchPath();
  for (const Ref<FileSysUtil::SearchPath>& path : FileSysUtil::GetSearchPath()) {
    const auto type = path->writable() ? MobilePersistType::Disk : MobilePersistType::Package;
    native_helper::AddAssemblySearchPath(GetAssemblyPathPrefix(*path).c_str(),
                                         static_cast<int32_t>(type));
  }
  for (const String& name : packageOnlyAssemblies) {
    native_helper::SetAssemblyOnlyReadFromPackage(name.c_str());
  }
}

std::string MobileScriptConfig::GetAssemblyPathPrefix(
    const FileSysUtil::SearchPath& searchPath) const {
  return std::filesystem::path(searchPath.prefix().text()) / "Assemblies/";
}

}  // namespace kr
