/*
 * Draws two quads through the shadow caster pass from an end-of-camera listener, then reads one
 * texel of each to see which was kept. The cases vary the layer mask, the split's sphere and its
 * culling planes, starting from fresh settings. The listener borrows the loop's locals, so it is
 * set, run by one step and cleared within the same iteration.
 */
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/commands/render_context.h"
#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/rendering/render_test.h"

namespace kr {
namespace {

using ShadowCastersTest = RenderTest;

TEST_F(ShadowCastersTest, TheSplitAndTheRenderingLayersLeaveCastersOut) {
  // Casters show white where their depth pass draws.
  const Ref<Material> caster =
      Custom("@pass DepthOnly\n@fragment\nvoid main() { kr_Output = vec4(1.0); }");
  AddQuad(caster, {-2, 0});
  AddQuad(caster, {2, 0})->renderingLayerMask = 2;

  struct Case {
    const char* name;
    void (*configure)(ShadowDrawingSettings& settings);
    bool left;
    bool right;
  };
  const Case cases[] = {
      {"everything", [](ShadowDrawingSettings&) {}, true, true},
      {"layer", [](ShadowDrawingSettings& s) { s.renderingLayerMask = 2; }, false, true},
      {"sphere",
       [](ShadowDrawingSettings& s) {
         s.splitData = {.center = {-2, 0, 0}, .radius = 1};
       },
       true, false},
      {"plane",
       [](ShadowDrawingSettings& s) {
         // A plane keeps the side its normal points to: with normal +x and distance 0, the quad at
         // x = 2 gives 2 and stays, while x = -2 gives -2 and goes.
         s.splitData.setCullingPlaneCount(1);
         s.splitData.SetCullingPlane(0, {{1, 0, 0}, 0});
       },
       false, true},
      {"two planes",
       [](ShadowDrawingSettings& s) {
         s.splitData.setCullingPlaneCount(2);
         // A caster must pass both planes: x = -2 gives 1 and 2 and stays, but x = 2 gives 5 and
         // -2 and is dropped.
         s.splitData.SetCullingPlane(0, {{1, 0, 0}, 3});
         s.splitData.SetCullingPlane(1, {{-1, 0, 0}, 0});
       },
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<RenderTexture> target = New<RenderTexture>(kScreenSize, kScreenSize, 24);
    PipelineEvents::endCameraRendering() = [&](RenderContext context, const Ref<Camera>& eye) {
      ShadowDrawingSettings settings = {.cullingResults =
                                            context.Cull(CullingParameters::For(eye))};
      c.configure(settings);
      const PainterScope painter;
      painter->SetTarget(target);
      // A caster left out must read as something other than white.
      painter->Clear(true, true, Color::black());
      context.SetupCameraProperties(eye);
      context.DrawShadowCasters(settings);
    };
    Step();
    PipelineEvents::endCameraRendering() = nullptr;
    EXPECT_EQ(Texel(target, 16, 32) == Color::white(), c.left);
    EXPECT_EQ(Texel(target, 48, 32) == Color::white(), c.right);
  }

  ShadowSplitData split;
  EXPECT_THROW(split.setCullingPlaneCount(ShadowSplitData::kMaxCullingPlanes + 1), Exception);
  EXPECT_THROW(split.GetCullingPlane(0), Exception);
}

}  // namespace
}  // namespace kr
