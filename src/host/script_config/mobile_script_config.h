#pragma once

#include <span>

#include "framework/core/files/file_sys_util.h"
#include "host/script_config/script_config.h"

namespace kr {

/// Loads assemblies through the native helper, from the folder "Assemblies" of each file search
/// path in turn, so that downloaded ones replace those of the package.
class MobileScriptConfig : public IScriptConfig {
 public:
  /// The same numbers as those of the file search paths.
  enum class MobilePersistType : int32_t { Package, Disk };

  KR_MonoEnv::ImageLoadCallback imageLoadFunc() override;

 protected:
  /// Replaces the native helper's search list. For the constructors of the final classes, since
  /// this one's could not reach their `GetAssemblyPathPrefix`.
  void RegisterAssemblies(std::span<const String> packageOnlyAssemblies) const;

  virtual std::string GetAssemblyPathPrefix(const FileSysUtil::SearchPath& searchPath) const;
};

}  // namespace kr
