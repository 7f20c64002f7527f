#include "platform/engine/rendering/commands/render_context.h"
#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/rendering/render_test.h"

namespace kr {
namespace {

using DrawSettingsTest = RenderTest;

TEST_F(DrawSettingsTest, AnItemWithoutTheTagsIsDrawnWithTheFallbackIfThereIsOne) {
  camera->cullingMask = 0;  // Only the listener draws.
  AddQuad(Solid(Color::red()));
  const Ref<Material> fallback = Solid(Color::magenta());
  struct Case {
    const char* tag;
    bool withFallback;
    bool batches;
    Color expected;
  };
  for (const Case& c : {Case{"DefaultUnlit", false, true, Color::red()},
                        Case{"DefaultUnlit", true, false, Color::red()},
                        Case{"Elsewhere", false, true, Color::black()},
                        Case{"Elsewhere", true, true, Color::magenta()}}) {
    SCOPED_TRACE(testing::Message() << c.tag << " " << c.withFallback);
    PipelineEvents::endCameraRendering() = [&](RenderContext context, const Ref<Camera>& eye) {
      CullingParameters parameters = CullingParameters::For(eye);
      parameters.cullingMask = -1;
      DrawingSettings drawing;
      drawing.SetTag(0, ShaderTagId::Named(c.tag));
      if (c.withFallback) drawing.setFallbackMaterial(fallback);
      drawing.setBatches(c.batches);
      context.DrawRenderers(context.Cull(parameters), drawing, FilteringSettings::all());
    };
    Step();
    PipelineEvents::endCameraRendering() = nullptr;
    EXPECT_THAT(At(0, 0), LooksLike(c.expected));
  }
}

}  // namespace
}  // namespace kr
