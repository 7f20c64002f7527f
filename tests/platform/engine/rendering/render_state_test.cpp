/*
 * Draws solid quads under a RenderStateBlock that overrides stencil, raster or blend state, then
 * reads the frame's pixels to see which settings took hold. The camera itself culls everything; a
 * listener on the end of camera rendering culls again and draws the quads with the overrides. Each
 * table entry edits one state block and steps one frame, so the scene is built once per test and
 * only the overrides change between frames.
 */
#include "platform/engine/rendering/commands/render_context.h"
#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/scene/transform.h"

namespace kr {
namespace {

class RenderStateTest : public RenderTest {
 protected:
  RenderStateTest() { camera->cullingMask = 0; }  // Only the listener draws.

  /// Steps a frame in which the camera's items are drawn with the overrides.
  static void StepWith(const RenderStateBlock& overrides) {
    // The listener holds the caller's overrides by reference, so it must not outlive this call.
    PipelineEvents::endCameraRendering() = [&](RenderContext context, const Ref<Camera>& eye) {
      CullingParameters parameters = CullingParameters::For(eye);
      // The parameters start from the camera, whose mask of 0 would cull every quad; -1 sets all
      // layer bits.
      parameters.cullingMask = -1;
      DrawingSettings drawing;
      drawing.SetTag(0, ShaderTagId::Named("DefaultUnlit"));
      context.DrawRenderers(context.Cull(parameters), drawing, FilteringSettings::all(), overrides);
    };
    Step();
    PipelineEvents::endCameraRendering() = nullptr;
  }
};

TEST_F(RenderStateTest, BackFacesFollowTheFrontUntilTheirOwnTestIsSet) {
  AddQuad(Solid(Color::red()), {-2, 0});
  // Half a turn about y shows the camera this quad's back face.
  AddQuad(Solid(Color::green()), {2, 0})->transform()->setEulerAngles({0, 180, 0});

  struct Case {
    const char* name;
    void (*configure)(StencilState& stencil);
    bool front;
    bool back;
  };
  const Case cases[] = {
      {"always", [](StencilState&) {}, true, true},
      {"never", [](StencilState& s) { s.compareFunction = CompareFunction::Never; }, false, false},
      {"both never", [](StencilState& s) { s.SetCompareFunction(CompareFunction::Never); }, false,
       false},
      {"back never", [](StencilState& s) { s.setBackCompareFunction(CompareFunction::Never); },
       true, false},
      {"front never",
       [](StencilState& s) {
         // Setting one back value, even Keep, gives the back side its own settings, so Never then
         // stops only the front.
         s.setBackPassOperation(StencilOperation::Keep);
         s.compareFunction = CompareFunction::Never;
       },
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With culling on, the turned quad could vanish whatever its stencil test says.
    RenderStateBlock overrides = {.mask = RenderStateMask::Raster | RenderStateMask::Stencil,
                                  .rasterState = {.cullMode = CullMode::Off}};
    overrides.stencilState.setEnabled(true);
    c.configure(overrides.stencilState);
    StepWith(overrides);
    EXPECT_THAT(At(-2, 0), LooksLike(c.front ? Color::red() : Color::black()));
    EXPECT_THAT(At(2, 0), LooksLike(c.back ? Color::green() : Color::black()));
  }
}

TEST_F(RenderStateTest, AlphaBlendsByTheColoursOperationUntilItHasItsOwn) {
  camera->backgroundColor = {0, 0, 0, 0.5f};
  AddQuad(Solid(Color::red()));
  struct Case {
    const char* name;
    void (*configure)(TargetBlendState& blend);
    float alpha;
  };
  // Source alpha 1 meets background alpha 0.5: adding gives 1.5, clamped to 1; subtracting gives
  // 0.5; reversing gives -0.5, clamped to 0.
  const Case cases[] = {
      {"add", [](TargetBlendState&) {}, 1},
      {"subtract", [](TargetBlendState& b) { b.operation = BlendOperation::Subtract; }, 0.5f},
      {"own subtract", [](TargetBlendState& b) { b.setAlphaOperation(BlendOperation::Subtract); },
       0.5f},
      {"own reverse",
       [](TargetBlendState& b) { b.setAlphaOperation(BlendOperation::ReverseSubtract); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderStateBlock overrides = {.mask = RenderStateMask::Blend};
    TargetBlendState& blend = overrides.blendState.target;
    blend = {.sourceColor = BlendFactor::One,
             .destinationColor = BlendFactor::One,
             .sourceAlpha = BlendFactor::One,
             .destinationAlpha = BlendFactor::One};
    // Runs after the assignment above, which replaces the whole blend state.
    c.configure(blend);
    StepWith(overrides);
    const Color seen = At(0, 0);
    // Over black, red is 1 + 0 or 1 - 0, so only alpha tells the cases apart.
    EXPECT_THAT(seen, LooksLike(Color::red()));
    EXPECT_NEAR(seen.a, c.alpha, 0.01f);
  }
}

}  // namespace
}  // namespace kr
