#pragma once

#include "platform/engine/rendering/commands/culling_records.h"
#include "platform/engine/rendering/commands/draw_sources.h"
#include "platform/engine/rendering/lighting/draw_lights.h"

namespace kr {

class Renderer;

/// What one camera sees. It holds all that it names, so it can be drawn whatever is destroyed.
struct VisibleSet : Object {
  DrawList draws;
  std::vector<VisibleLight> lights;
  /// The point and spot ones among them, for the draws to pick from.
  std::vector<LocalLight> localLights;
  std::vector<VisibleReflectionProbe> probes;
  /// Where each light and probe goes in the per-object lists; -1 for nowhere.
  std::vector<int> lightIndexMap;
  std::vector<int> probeIndexMap;
};

/// Finds what cameras see, and keeps that until the frame's drawing ends. A service.
class Culling {
 public:
  Culling();

  void AddSource(DrawSources::Source source) { sources_.push_back(std::move(source)); }
  /// For this frame only. A null camera means every camera.
  void Queue(DrawItem item, const Ref<Camera>& camera);

  CullingResults Cull(const CullingParameters& parameters);
  Ref<const VisibleSet> Find(CullingResults results) const;
  /// The same, to change what was found.
  VisibleSet& Edit(CullingResults results) const;

  /// Tells the renderers that came into view or left it, settles for each whether it had anything
  /// to draw, and forgets the frame's results.
  void EndFrame();

 private:
  struct Queued {
    DrawItem item;
    Ref<Camera> camera;
  };

  static void CollectRenderers(DrawList& draws);
  void CollectOthers(DrawList& draws) const;

  std::vector<DrawSources::Source> sources_;
  std::vector<Queued> queued_;
  std::vector<Ref<const VisibleSet>> results_;
  int firstResultId_ = 1;
};

}  // namespace kr
