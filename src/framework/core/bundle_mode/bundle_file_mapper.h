#pragma once

#include "framework/core/files/file_sys_util.h"

namespace kr {

/// Knows which bundles of one search path lie inside larger files.
class IBundleFileMapper : public Interface<IBundleFileMapper> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("Korvalith.IBundleFileMapper", Module::Framework);

  struct FileInfo {
    std::string relativePath;
    int offset = 0;
  };

  virtual const Ref<FileSysUtil::SearchPath>& searchPath() const = 0;

  /// A bundle that is not mapped lies at the start of its own file.
  virtual FileInfo GetFileInfo(const std::string& relativePath) const = 0;
};

}  // namespace kr
