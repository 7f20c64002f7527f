/*
 * Checks how a stencil state shares its settings between front and back faces, using a red quad
 * seen from the front and a green one seen from behind. Each case changes an enabled stencil
 * override, a listener draws both quads with it, and a black spot means that the face failed its
 * test.
 */
#include "platform/engine/rendering/commands/render_context.h"
#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/scene/transform.h"

namespace kr {
namespace {

using StencilTest = RenderTest;

TEST_F(StencilTest, BackFacesFollowTheFrontUntilTheirOwnTestIsSet) {
  camera->cullingMask = 0;  // Only the listener draws.
  AddQuad(Solid(Color::red()), {-2, 0});
  // The half turn shows this quad's back to the camera, so it answers for the back-face test.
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
         // Setting any back property gives the back its own state, so the Never that follows
         // reaches the front alone.
         s.setBackPassOperation(StencilOperation::Keep);
         s.compareFunction = CompareFunction::Never;
       },
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Culling must be off, or the green quad would be missing whatever its stencil test said.
    RenderStateBlock overrides = {.mask = RenderStateMask::Raster | RenderStateMask::Stencil,
                                  .rasterState = {.cullMode = CullMode::Off}};
    overrides.stencilState.setEnabled(true);
    c.configure(overrides.stencilState);
    PipelineEvents::endCameraRendering() = [&](RenderContext context, const Ref<Camera>& eye) {
      CullingParameters parameters = CullingParameters::For(eye);
      // The camera's own mask is 0, so without all bits set here the cull would find neither quad.
      parameters.cullingMask = -1;
      DrawingSettings drawing;
      drawing.SetTag(0, ShaderTagId::Named("DefaultUnlit"));
      context.DrawRenderers(context.Cull(parameters), drawing, FilteringSettings::all(), overrides);
    };
    Step();
    PipelineEvents::endCameraRendering() = nullptr;
    EXPECT_THAT(At(-2, 0), LooksLike(c.front ? Color::red() : Color::black()));
    EXPECT_THAT(At(2, 0), LooksLike(c.back ? Color::green() : Color::black()));
  }
}

}  // namespace
}  // namespace kr
