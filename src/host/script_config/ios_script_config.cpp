/*
 * Takes assemblies in a writable search path from where the base class looks, and those of the
 * package from its "Assemblies" folder.
 */
#include "host/script_config/ios_script_config.h"

#include "platform/engine/services/application.h"

namespace kr {

IOSScriptConfig::IOSScriptConfig(std::span<const String> packageOnlyAssemblies) {
  RegisterAssemblies(packageOnlyAssemblies);
}

std::string IOSScriptConfig::GetAssemblyPathPrefix(
    const FileSysUtil::SearchPath& searchPath) const {
  if (searchPath.writable()) return MobileScriptConfig::GetAssemblyPathPrefix(searchPath);
  return Application::packagePath() + "/Assemblies/";
}

}  // namespace kr
