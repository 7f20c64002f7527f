/*
 * Takes a pass through its fixed order: the setup goes back to the camera's targets, Configure may
 * change it and record commands, those commands run, the target is bound and cleared, and Execute
 * draws. It also builds the drawing settings that passes ask for, sorted as the camera wishes.
 */
#include "platform/engine/rendering/pipeline/render_pass.h"

#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/scene/transform.h"

namespace kr {

namespace {

// One shared bit is enough, so a flag of several bits need not be set in full.
bool Has(SortingCriteria criteria, SortingCriteria flag) {
  return (static_cast<int>(criteria) & static_cast<int>(flag)) != 0;
}

/// The camera's own choices of how far away an item is, and whether that counts at all.
void ApplySortModes(const Camera& camera, SortingSettings& sorting) {
  // The Default mode keeps the axis that SortingSettings::For chose.
  if (Has(sorting.criteria, SortingCriteria::BackToFront)) {
    switch (camera.transparencySortMode) {
      case TransparencySortMode::Default:
        break;
      case TransparencySortMode::Perspective:
        sorting.axis = Vector3::zero();
        break;
      case TransparencySortMode::Orthographic:
        sorting.axis = camera.transform()->forward();
        break;
      case TransparencySortMode::CustomAxis:
        sorting.axis = camera.transparencySortAxis.normalized();
        break;
    }
  }
  if (Has(sorting.criteria, SortingCriteria::FrontToBack) &&
      camera.opaqueSortMode == OpaqueSortMode::NoDistanceSort) {
    // Takes out this flag alone, so the remaining criteria still order the items.
    sorting.criteria = static_cast<SortingCriteria>(
        static_cast<int>(sorting.criteria) & ~static_cast<int>(SortingCriteria::FrontToBack));
  }
}

}  // namespace

DrawingSettings RenderPass::CreateDrawingSettings(std::span<const ShaderTagId> tags,
                                                  const RenderingData& data,
                                                  SortingCriteria sorting) {
  DrawingSettings settings = {SortingSettings::For(data.cameraData.camera, sorting)};
  ApplySortModes(*data.cameraData.camera, settings.sortingSettings);
  for (int i = 0; i < std::ssize(tags); ++i) settings.SetTag(i, tags[i]);
  return settings;
}

void RenderPass::Run(RenderContext context, RenderingData& data,
                     const RenderTargetBinding& cameraTargets) {
  // A pass may run for several cameras, so the targets and clear chosen for the last one must not
  // carry over.
  setup_ = {cameraTargets};
  CommandBuffer commands;
  Configure(commands, data.cameraData.targetDescriptor);
  // Comes before the bind, so that a target the commands change does not replace the pass's own.
  commands.Execute();

  setup_.target.Bind();
  const ClearFlag clear = setup_.clear;
  Service<Painter>().Clear(clear == ClearFlag::Depth || clear == ClearFlag::All,
                           clear == ClearFlag::Color || clear == ClearFlag::All, setup_.clearColor);
  Execute(context, data);
}

}  // namespace kr
