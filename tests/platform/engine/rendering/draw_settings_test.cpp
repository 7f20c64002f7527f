/*
 * Drives a render context by hand from the end-of-camera hook and checks what comes out. A test
 * sets up objects, assigns a handler to the hook, runs a frame with Step and then compares pixels
 * or call counts. The handlers capture locals by reference and the hook is shared, so it is set
 * back to null before those locals go out of scope.
 */
#include "platform/engine/rendering/commands/render_context.h"

#include "base/members.h"
#include "platform/engine/rendering/commands/draw_sources.h"
#include "platform/engine/rendering/lighting/render_settings.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {
namespace {

using DrawSettingsTest = RenderTest;

/// Counts the calls that ask it to draw its objects.
class ObjectDrawer : public Extends<ObjectDrawer, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.ObjectDrawer", Module::Game);
  static void Reflect(MemberTable& members) {
    members.Method<&ObjectDrawer::OnRenderObject>("OnRenderObject");
  }

  void OnRenderObject() { ++calls; }

  int calls = 0;
};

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
  // Solid materials have a DefaultUnlit pass, so the first two cases stay red with or without a
  // fallback. None of their passes matches Elsewhere: without a fallback the quad is left out and
  // the background stays black, with one it turns magenta. The batches flag should have no say in
  // the colour.
  for (const Case& c : {Case{"DefaultUnlit", false, true, Color::red()},
                        Case{"DefaultUnlit", true, false, Color::red()},
                        Case{"Elsewhere", false, true, Color::black()},
                        Case{"Elsewhere", true, true, Color::magenta()}}) {
    SCOPED_TRACE(testing::Message() << c.tag << " " << c.withFallback);
    PipelineEvents::endCameraRendering() = [&](RenderContext context, const Ref<Camera>& eye) {
      CullingParameters parameters = CullingParameters::For(eye);
      // All bits set, so that this culling finds the quad although the camera's own mask is zero.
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

TEST_F(DrawSettingsTest, TagValuesPickStateBlocksAndTheSkyFillsWhatIsLeft) {
  camera->cullingMask = 0;
  AddQuad(Solid(Color::red()), {-2, 0});
  const Ref<Material> other = Solid(Color::green());
  // Gives this material a RenderType that is missing from values, so no block applies and its
  // colour is written in full.
  other->SetOverrideTag("RenderType", "Other");
  AddQuad(other, {2, 0});
  RenderSettings::Get().skybox = Solid(Color::blue());

  const std::array values = {ShaderTagId::Named("Opaque")};
  const std::array blocks = {
      RenderStateBlock{.mask = RenderStateMask::Blend,
                       .blendState = {.target = {.writeMask = ColorWriteMask::Green}}}};
  PipelineEvents::endCameraRendering() = [&](RenderContext context, const Ref<Camera>& eye) {
    CullingParameters parameters = CullingParameters::For(eye);
    parameters.cullingMask = -1;
    DrawingSettings drawing;
    drawing.SetTag(0, ShaderTagId::Named("DefaultUnlit"));
    context.DrawRenderers(context.Cull(parameters), drawing, FilteringSettings::all(),
                          {ShaderTagId::Named("RenderType"), false, values, blocks});
    // Comes after the quads, so the sky fills what they left free. The red quad loses its colour
    // to the write mask but still holds its place, which is why black and not blue is expected
    // there.
    context.DrawSkybox(eye);
  };
  Step();
  PipelineEvents::endCameraRendering() = nullptr;
  RenderSettings::Get().skybox = nullptr;
  EXPECT_THAT(At(-2, 0), LooksLike(Color::black()));  // Its block writes only green.
  EXPECT_THAT(At(2, 0), LooksLike(Color::green()));
  EXPECT_THAT(At(0, 3), LooksLike(Color::blue()));
}

TEST_F(DrawSettingsTest, TheContextDrawsTheOverlayIntoItsTargetAndCallsObjectDrawers) {
  // The overlay covers the left half of the screen, which the camera's small target stands for.
  DrawSources::AddForOverlay([](DrawList& draws) {
    DrawItem item = {Mesh::CreateQuad({0, 0, kScreenSize / 2.f, kScreenSize}), 0,
                     Material::Shared("Sprite")};
    item.sortPoint = Vector3();
    item.tint = Color::red();
    draws.Add(item);
  });
  // Eight texels wide, so the overlay's half of the screen should cover columns 0 to 3: column 2
  // is tested for red and column 6 for the empty background.
  const Ref<RenderTexture> target = New<RenderTexture>(8, 8, 16);
  camera->targetTexture = target;
  const Ref<ObjectDrawer> running = GameObject::Create("On")->AddComponent<ObjectDrawer>();
  const Ref<ObjectDrawer> stopped = GameObject::Create("Off")->AddComponent<ObjectDrawer>();
  stopped->setEnabled(false);
  PipelineEvents::endCameraRendering() = [&](RenderContext context, const Ref<Camera>& eye) {
    context.DrawUIOverlay(eye);
    context.InvokeOnRenderObjectCallback();
    EXPECT_THROW(context.DrawUIOverlay(nullptr), ArgumentNullException);
  };
  Step();
  PipelineEvents::endCameraRendering() = nullptr;

  EXPECT_THAT(Texel(target, 2, 4), LooksLike(Color::red()));
  EXPECT_THAT(Texel(target, 6, 4), LooksLike(Color::black()));
  // A null target reads the screen itself, where the frame draws the overlay without the handler's
  // help.
  EXPECT_THAT(Texel(nullptr, 8, 32), LooksLike(Color::red())) << "and over the screen as ever";
  // One callback in one frame, so the frame must add no call of its own; the disabled component is
  // passed over.
  EXPECT_EQ(running->calls, 1);
  EXPECT_EQ(stopped->calls, 0);
}

}  // namespace
}  // namespace kr
