#include "rendering/editor/exportors.h"

#include "base/arithmetic.h"
#include "platform/engine/services/log.h"
#include "rendering/editor/wind_wave_mesh_creator.h"
#include "rendering/panel/render_quality_gm.h"
#include "rendering/panel/render_timing.h"
#include "rendering/scene/render_settings_asset.h"
#include "rendering/util/game_object_extensions.h"

namespace kr {

namespace {

template <class... Components>
void RemoveAll(GameObject& root) {
  (GameObjectExtensions::RemoveAllComponents<Components>(root, true), ...);
}

void DestroyWithPaths(const Ref<WindWaveMeshCreator>& creator) {
  // Copied first: a path may share the creator's object, whose end clears these fields.
  for (const Ref<CurvePath>& path : std::array{creator->sourcePath, creator->targetPath}) {
    if (path && path->isAttached()) EngineObject::DestroyImmediate(path->gameObject());
  }
  EngineObject::DestroyImmediate(creator);
}

}  // namespace

void BaseExportor::Print() const {
  Log::Info("耗时 {:6}s: {}", ToInt(Time::realtime() - startTime_), LogProvider());
}

BaseExportor& GMExportor::Export(GameObject& root) {
  RemoveAll<RenderQualityGM, RenderTiming>(root);
  return *this;
}

BaseExportor& GrassExportor::Export(GameObject& root) {
  RemoveAll<MaterialCloner, Paintable, PaintableTexture>(root);
  return *this;
}

BaseExportor& RenderSettingsExportor::Export(GameObject& root) {
  // Stored before a new one wakes, or it would first load its defaults over the scene's settings.
  if (const Ref<RenderSettingsAsset> asset = root.GetComponent<RenderSettingsAsset>()) {
    asset->Store();
  } else {
    root.AddComponent<RenderSettingsAsset>([](RenderSettingsAsset& added) { added.Store(); });
  }
  return *this;
}

BaseExportor& WindWaveExportor::Export(GameObject& root) {
  GameObjectExtensions::TraverseAllComponents<WindWaveMeshCreator>(root, true, DestroyWithPaths);
  return *this;
}

}  // namespace kr
