#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/assets/asset_store.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"

// What the rendering fuzzers share: one engine for the whole run, and bundles shipped the way a
// download arrives, so that each input reaches its reader through the asset store.

namespace kr::fuzzing {

/// Starts the engine on its first call, on a small screen, with the log silenced: a refused
/// asset logs, and a fuzzer refuses millions.
void StartEngine();

/// A bundle of the given files, written to a scratch file and opened as a downloaded one is.
class ShippedBundle {
 public:
  explicit ShippedBundle(const BundleFile::Contents& files);
  ShippedBundle(const ShippedBundle&) = delete;
  ShippedBundle& operator=(const ShippedBundle&) = delete;
  ~ShippedBundle();

  /// What the store gives for that file; null where it refuses it, as it does damaged data.
  Ref<EngineObject> Load(std::string_view name, const Type& type);

 private:
  std::optional<AssetStore> store_;
};

/// Draws each sub-mesh with each pass of the material, at once, into the screen.
void DrawNow(const Ref<Mesh>& mesh, const Ref<Material>& material);

}  // namespace kr::fuzzing
