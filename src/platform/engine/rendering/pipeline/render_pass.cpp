#include "platform/engine/rendering/pipeline/render_pass.h"

#include "platform/engine/rendering/commands/painter.h"

namespace kr {

DrawingSettings RenderPass::CreateDrawingSettings(std::span<const ShaderTagId> tags,
                                                  const RenderingData& data,
                                                  SortingCriteria sorting) {
  DrawingSettings settings = {SortingSettings::For(data.cameraData.camera, sorting)};
  for (int i = 0; i < std::ssize(tags); ++i) settings.SetTag(i, tags[i]);
  return settings;
}

void RenderPass::Run(RenderContext context, RenderingData& data,
                     const RenderTargetBinding& cameraTargets) {
  setup_ = {cameraTargets};
  CommandBuffer commands;
  Configure(commands, data.cameraData.targetDescriptor);
  commands.Execute();

  setup_.target.Bind();
  const ClearFlag clear = setup_.clear;
  Service<Painter>().Clear(clear == ClearFlag::Depth || clear == ClearFlag::All,
                           clear == ClearFlag::Color || clear == ClearFlag::All, setup_.clearColor);
  Execute(context, data);
}

}  // namespace kr
