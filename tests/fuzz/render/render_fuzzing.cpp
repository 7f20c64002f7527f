/*
 * Runs one engine per process and turns each fuzz input into a packed bundle on disk, read back
 * through an asset store. A caller starts the engine, loads an object from the bundle, and draws
 * it only if the load gave one. The scratch folder is shared by the engine's package and data
 * folders and by the bundle file.
 */
#include "render_fuzzing.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/exception.h"
#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/screen.h"

namespace kr::fuzzing {
namespace {

constexpr int kScreenSize = 16;
/// Draws past these are the same draws again: they add time, not reach.
constexpr int kMostSubMeshesDrawn = 4;
constexpr int kMostPassesDrawn = 4;

std::filesystem::path& ScratchFolder() {
  static std::filesystem::path folder = [] {
    const char* base = std::getenv("TMPDIR");
    // mkdtemp overwrites the X's in place, so the pattern must be a writable string.
    std::string pattern = std::string(base ? base : "/tmp") + "/kr_fuzz_XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return folder;
}

}  // namespace

void StartEngine() {
  static std::optional<Engine> engine;
  if (engine) return;
  Log::SetSink([](LogType, std::string_view, std::string_view) {});
  const std::filesystem::path folder = ScratchFolder();
  std::filesystem::create_directories(folder / "package");
  std::filesystem::create_directories(folder / "data");
  engine.emplace(ApplicationSettings{(folder / "package").string(), (folder / "data").string()},
                 true);
  Screen::SetResolution(kScreenSize, kScreenSize);
  // Registered after both statics are built, so it runs before their destructors: the engine stops
  // first, then its folders go.
  std::atexit([] {
    engine.reset();
    std::filesystem::remove_all(ScratchFolder());
  });
}

ShippedBundle::ShippedBundle(const BundleFile::Contents& files) {
  const std::string path = (ScratchFolder() / "input.bundle").string();
  // Each bundle reuses this path. The temporary stream closes at the semicolon, so the bytes are
  // on file before Read opens it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << BundleFile::Pack(files);
  store_.emplace(BundleFile::Read(path));
}

ShippedBundle::~ShippedBundle() {
  store_->UnloadAssets();
}

Ref<EngineObject> ShippedBundle::Load(std::string_view name, const Type& type) {
  try {
    return store_->LoadObject(name, &type);
  } catch (const InvalidDataException&) {
    return nullptr;
  }
}

void DrawNow(const Ref<Mesh>& mesh, const Ref<Material>& material) {
  // Six sub-meshes and three passes give 4 * 3 = 12 draws; a count of zero draws nothing.
  const int subMeshes = std::min(mesh->subMeshCount(), kMostSubMeshesDrawn);
  const int passes = std::min(material->passCount(), kMostPassesDrawn);
  for (int subMesh = 0; subMesh < subMeshes; ++subMesh) {
    for (int pass = 0; pass < passes; ++pass) {
      Drawing::DrawMeshNow(mesh, Matrix4x4::identity(), material, pass, subMesh);
    }
  }
}

}  // namespace kr::fuzzing

// The software driver keeps what it allocates for the context until the process ends; that is
// not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libglapi.so\n";
}
