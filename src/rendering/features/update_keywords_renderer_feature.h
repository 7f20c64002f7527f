#pragma once

#include "platform/engine/rendering/pipeline/pipeline_renderer.h"

namespace kr {

/// A global keyword and whether it is to be on.
struct KeywordsState {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Korvalith.Rendering.KeywordsState", Module::Rendering);
  static void Reflect(MemberTable& members);

  String keywords;
  bool enable = false;
};

/// Switches global keywords in the order of an array that it shares with its maker.
class UpdateKeywordsPass : public RenderPass {
 public:
  UpdateKeywordsPass(RenderPassEvent event, Array<KeywordsState> keywords)
      : RenderPass(event), keywords_(std::move(keywords)) {}

  void Execute(RenderContext context, RenderingData& data) override;

 private:
  Array<KeywordsState> keywords_;
};

/// Switches global keywords at one point of every camera.
class UpdateKeywordsRendererFeature
    : public Extends<UpdateKeywordsRendererFeature, RendererFeature> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.UpdateKeywordsRendererFeature", Module::Rendering);
  static void Reflect(MemberTable& members);

  void Create() override { pass_ = New<UpdateKeywordsPass>(renderPassEvent, keywords); }
  void AddRenderPasses(PipelineRenderer& renderer, RenderingData&) override {
    renderer.EnqueuePass(pass_);
  }

  RenderPassEvent renderPassEvent = RenderPassEvent::BeforeRendering;
  Array<KeywordsState> keywords;

 private:
  Ref<UpdateKeywordsPass> pass_;
};

}  // namespace kr
