#include "platform/native_helper/assembly_locator.h"

namespace kr::native_helper {
namespace {

bool CouldLeaveFolder(const std::string& name) {
  return name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos;
}

constexpr std::string_view kSymbolSuffix = ".mdb";

/// NAME.dll for an assembly; the symbol file NAME.dll.mdb as it stands.
std::string FileNameOf(const std::string& name) {
  const bool named = name.ends_with(".dll") || name.ends_with(".dll.mdb");
  return named ? name : name + ".dll";
}

/// The assembly that a symbol file belongs to, or the file itself.
std::string AssemblyFileOf(const std::string& fileName) {
  if (!fileName.ends_with(kSymbolSuffix)) return fileName;
  return fileName.substr(0, fileName.size() - kSymbolSuffix.size());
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
  const std::string assemblyFile = AssemblyFileOf(fileName);
  for (const Folder& folder : folders_) {
    const bool usable =
        folder.inPackage ? !packageRoot.empty() : !packageOnlyFiles_.contains(assemblyFile);
    if (!usable) continue;
    const std::filesystem::path base = folder.inPackage ? packageRoot : "";
    const std::filesystem::path directory = base / folder.prefix / culture;
    // Symbols come from where their assembly does: any others would describe another build.
    if (assemblyFile != fileName) {
      std::error_code error;
      const uintmax_t assemblySize = std::filesystem::file_size(directory / assemblyFile, error);
      if (error || assemblySize == 0) continue;
      return WholeFile::Read(directory / fileName);
    }
    std::optional<WholeFile> image = WholeFile::Read(directory / fileName);
    if (image && image->size > 0) return image;
  }
  return std::nullopt;
}

}  // namespace kr::native_helper
