#pragma once

#include "platform/engine/rendering/pipeline/render_pass.h"
#include "platform/engine/scene/data_asset.h"

namespace kr {

/// An addition to a renderer, which contributes passes to its cameras while it is active.
class RendererFeature : public Extends<RendererFeature, DataAsset> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Engine.Rendering.RendererFeature", Module::Engine);
  static void Reflect(MemberTable& members);

  /// Makes the passes. Its renderer calls it once, before anyone gets the feature from it.
  virtual void Create() = 0;
  /// Runs for each camera, when it has been culled and its targets are known.
  virtual void AddRenderPasses(PipelineRenderer& renderer, RenderingData& data) = 0;

  bool isActive() const { return active_; }
  void SetActive(bool active) { active_ = active; }

  void setName(const String& name) override;
  /// Grows with every rename of any feature, so that what is kept by name can tell it is stale.
  static uint64_t renames();

 private:
  friend class PipelineRenderer;

  bool active_ = true;
  bool created_ = false;
};

}  // namespace kr
