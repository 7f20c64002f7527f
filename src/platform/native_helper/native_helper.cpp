#include "platform/native_helper/native_helper.h"

#include <mutex>

#include "platform/native_helper/assembly_locator.h"

namespace kr::native_helper {
namespace {

constexpr int32_t kPackageType = 0;

// The library outlives every host of the process, and so do its settings.
std::mutex gMutex;
std::filesystem::path gPackageRoot;
AssemblyLocator gAssemblies;

std::string TextOf(const char* text) {
  return text ? text : "";
}

std::optional<WholeFile> ReadFromPackage(const std::filesystem::path& path) {
  const std::filesystem::path inside = path.lexically_normal();
  if (inside.empty() || inside.is_absolute() || *inside.begin() == "..") return std::nullopt;

  const std::lock_guard lock(gMutex);
  if (gPackageRoot.empty()) return std::nullopt;
  return WholeFile::Read(gPackageRoot / inside);
}

}  // namespace

void SetPackageRoot(const char* folder) {
  const std::lock_guard lock(gMutex);
  gPackageRoot = TextOf(folder);
}

void* ReadAssetsBytes(const char* path, int32_t* size) {
  std::optional<WholeFile> file = ReadFromPackage(TextOf(path));
  *size = file ? file->size : -1;
  return file ? file->bytes.release() : nullptr;
}

void ReleaseBytes(void* bytes) {
  std::free(bytes);
}

void ResetAssemblySearchPath() {
  const std::lock_guard lock(gMutex);
  gAssemblies = {};
}

void AddAssemblySearchPath(const char* prefix, int32_t type) {
  const std::lock_guard lock(gMutex);
  gAssemblies.AddFolder(TextOf(prefix), type == kPackageType);
}

void SetAssemblyOnlyReadFromPackage(const char* assemblyName) {
  const std::lock_guard lock(gMutex);
  gAssemblies.RestrictToPackage(TextOf(assemblyName));
}

void* LoadImage(const char* assemblyName, const char* culture, uint32_t* size) {
  thread_local std::optional<WholeFile> image;
  const std::lock_guard lock(gMutex);
  image = gAssemblies.Load(gPackageRoot, TextOf(assemblyName), TextOf(culture));
  *size = image ? image->size : 0;
  return image ? image->bytes.get() : nullptr;
}

}  // namespace kr::native_helper
