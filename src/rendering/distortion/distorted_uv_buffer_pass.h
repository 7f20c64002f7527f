#pragma once

#include "platform/engine/rendering/pipeline/render_pass.h"

namespace kr {

/// Draws the visible shader passes with one tag into a buffer of screen offsets, over grey.
class DistortedUvBufferPass : public RenderPass {
 public:
  explicit DistortedUvBufferPass(std::string_view lightMode)
      : RenderPass(RenderPassEvent::AfterTransparents), tag_(ShaderTagId::Named(lightMode)) {}

  /// Without a depth target nothing hides the offsets.
  void Setup(RenderTargetId buffer, RenderTargetId depth) { target_ = {buffer, depth}; }

  void Configure(CommandBuffer&, const RenderTextureDescriptor&) override {
    ConfigureTarget(target_.color, target_.depth);
    ConfigureClear(ClearFlag::Color, Color::gray());
  }

  void Execute(RenderContext context, RenderingData& data) override {
    context.DrawRenderers(
        data.cullResults,
        CreateDrawingSettings({&tag_, 1}, data, SortingCriteria::CommonTransparent),
        FilteringSettings::all());
  }

 private:
  ShaderTagId tag_;
  RenderTargetBinding target_;
};

}  // namespace kr
