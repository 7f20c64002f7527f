#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/native_helper/whole_file.h"

namespace kr::native_helper {

/// The folders in which assembly images are looked for, in order.
class AssemblyLocator {
 public:
  void AddFolder(std::string prefix, bool inPackage);
  void RestrictToPackage(std::string assemblyName);

  /// The names come out of downloaded assemblies, so one that could leave a folder finds nothing.
  std::optional<WholeFile> Load(const std::filesystem::path& packageRoot, const std::string& name,
                                const std::string& culture) const;

 private:
  struct Folder {
    std::string prefix;
    bool inPackage;
  };

  std::vector<Folder> folders_;
  std::set<std::string> packageOnlyFiles_;
};

}  // namespace kr::native_helper
