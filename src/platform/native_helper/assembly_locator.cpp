#include "platform/native_helper/assembly_locator.h"

namespace kr::native_helper {
namespace {

bool CouldLeaveFolder(const std::string& name) {
  return name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos;
}

std::string FileNameOf(const std::string& assemblyName) {
  return assemblyName.ends_with(".dll") ? assemblyName : assemblyName + ".dll";
}

}  // namespace

void AssemblyLocator::AddFolder(std::string prefix, bool inPackage) {
  folders_.push_back({std::move(prefix), inPackage});
}

void AssemblyLocator::RestrictToPackage(std::string assemblyName) {
  packageOnlyFiles_.insert(FileNameOf(assemblyName));
}

std::optional<WholeFile> AssemblyLocator::Load(const std::filesystem::path& packageRoot,
                                               const std::string& name,
                                               const std::string& culture) const {
  if (name.empty() || CouldLeaveFolder(name) || CouldLeaveFolder(culture)) return std::nullopt;

  const std::string fileName = FileNameOf(name);
  for (const Folder& folder : folders_) {
    const bool usable =
        folder.inPackage ? !packageRoot.empty() : !packageOnlyFiles_.contains(fileName);
    if (!usable) continue;
    const std::filesystem::path base = folder.inPackage ? packageRoot : "";
    std::optional<WholeFile> image = WholeFile::Read(base / folder.prefix / culture / fileName);
    if (image && image->size > 0) return image;
  }
  return std::nullopt;
}

}  // namespace kr::native_helper
