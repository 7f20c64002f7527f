#pragma once

#include "platform/engine/rendering/pipeline/pipeline_asset.h"

namespace kr {

/// What a game authors about its rendering as a whole: the built-in resource "GraphicsSettings".
class GraphicsSettings : public Extends<GraphicsSettings, DataAsset> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Rendering.GraphicsSettings", Module::Engine);
  static void Reflect(MemberTable& members);

  /// The package's, or the defaults if it has none.
  static Ref<GraphicsSettings> Get();

  int qualityLevel = 4;
  Array<Ref<PipelineAsset>> pipelines;  ///< By quality level.
  Array<String> sortingLayers;          ///< From the back to the front.
};

/// The quality level, from 0 (lowest) to 4, and the pipeline asset of each. A level that the
/// graphics settings give no asset starts with a plain one of its own.
struct QualitySettings {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.QualitySettings", Module::Engine);
  static constexpr int kLevelCount = 5;

  static int level();
  /// A level out of range means the nearest. No change is expensive here, so all are applied.
  static void SetLevel(int level, bool applyExpensiveChanges = true);

  /// Null once it has been taken away or destroyed.
  static Ref<PipelineAsset> GetPipelineAt(int level);
  static void SetPipelineAt(int level, const Ref<PipelineAsset>& pipeline);
  static Ref<PipelineAsset> pipeline() { return GetPipelineAt(level()); }

  /// What frames are drawn with: the level's asset, or a plain one if it has none.
  static Ref<PipelineAsset> activePipeline();
};

}  // namespace kr
