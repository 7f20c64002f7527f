/*
 * Draws small scenes through the whole pipeline and checks sampled colours, covering draw order,
 * culling, passes, features, camera stacks and targets. The fixture puts one feature on the
 * default renderer, and the passes a test adds to it are enqueued for each camera drawn, so a test
 * can run code at a chosen point of the frame. Scene, camera and pass settings have to be in place
 * before Step(), which renders. The screen is 64 pixels across 8 world units, centred on the
 * origin, which is what turns pixel sizes into the sample points used here.
 */
#include "platform/engine/rendering/commands/draw_sources.h"
#include "platform/engine/rendering/components/sorting_layer.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/passes/copy_depth_pass.h"
#include "platform/engine/rendering/passes/render_objects_feature.h"
#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"
#include "platform/engine/rendering/render_test.h"

namespace kr {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Enqueues the passes it is given, for every camera.
class PassesFeature : public RendererFeature {
 public:
  void Create() override {}
  void AddRenderPasses(PipelineRenderer& renderer, RenderingData&) override {
    for (const Ref<RenderPass>& pass : passes) renderer.EnqueuePass(pass);
  }

  // Read anew for each camera, so a pass pushed after the feature was added still takes part.
  std::vector<Ref<RenderPass>> passes;
};

// Wraps a function as a pass, so a test can look at or disturb the frame from inside it.
class CallingPass : public RenderPass {
 public:
  CallingPass(RenderPassEvent event, std::function<void(RenderingData&)> body)
      : RenderPass(event), body_(std::move(body)) {}

  void Execute(RenderContext, RenderingData& data) override { body_(data); }

 private:
  std::function<void(RenderingData&)> body_;
};

class PipelineTest : public RenderTest {
 protected:
  // The members below are initialised before this body runs, so the feature already exists when it
  // is added.
  PipelineTest() { QualitySettings::pipeline()->defaultRenderer()->AddFeature(feature); }

  void AddPass(RenderPassEvent event, std::function<void(RenderingData&)> body) {
    feature->passes.push_back(New<CallingPass>(event, std::move(body)));
  }

  Ref<PassesFeature> feature = New<PassesFeature>();
  Ref<PerCameraData> settings = camera->gameObject()->AddComponent<PerCameraData>();
};

TEST_F(EngineTest, AFrameWithNothingToDrawStartsNoDevice) {
  // The device belongs to the whole process, so once another test has drawn, this one can prove
  // nothing.
  if (Device::IsStarted()) GTEST_SKIP() << "An earlier test of this process has drawn.";
  // Neither a source that adds no items nor a renderer that was given no mesh may count as
  // something to draw.
  DrawSources::AddForOverlay([](DrawList&) {});
  GameObject::Create()->AddComponent<MeshRenderer>()->setMaterial(Material::Shared("Lit"));
  Step(2);
  EXPECT_FALSE(Device::IsStarted());
}

TEST_F(PipelineTest, OpaqueItemsHideEachOtherAndTranslucentOnesBlendFromTheBack) {
  camera->backgroundColor = Color::gray();
  // Smaller z is nearer. Blue is added first but must be blended last, after the green behind it.
  AddQuad(Translucent({0, 0, 1, 0.5f}), {1, 0, -2});
  AddQuad(Translucent({0, 1, 0, 0.5f}), {1, 1, -1});
  AddQuad(Solid(Color::red()), {0, 0, 0}, {4, 4});
  // Added after the red quad but behind it, so where the two overlap depth has to decide, not
  // order.
  AddQuad(Solid(Color::white()), {-2, -2, 1});
  Step();

  EXPECT_THAT(At(3, 3), LooksLike(Color::gray()));
  EXPECT_THAT(At(-1.5, -1.5), LooksLike(Color::red()));
  EXPECT_THAT(At(-2.5, -2.5), LooksLike(Color::white()));
  // Red under half green is (0.5, 0.5, 0), and half blue over that is (0.25, 0.25, 0.5). Blending
  // in the order added would give (0.25, 0.5, 0.25).
  EXPECT_THAT(At(1, 0.5), LooksLike({0.25f, 0.25f, 0.5f}));
  EXPECT_THAT(log.Failures(), IsEmpty());
}

TEST_F(PipelineTest, SortingLayerOutweighsOrderWhichOutweighsQueueAndDistance) {
  // Layers draw in the order listed, so Ground lies beneath Default whatever else its items say.
  SortingLayer::Define({"Ground", "Default"});
  // All the quads are translucent with full alpha, so whichever is drawn last shows unmixed. This
  // one is nearest and has the highest order, yet its layer puts it at the bottom.
  const auto ground = AddQuad(Translucent(Color::red()), {0, 0, -3}, {6, 6});
  ground->setSortingLayerName("Ground");
  ground->sortingOrder = 9;
  AddQuad(Translucent(Color::blue()), {0, 0, 5}, {2, 2})->sortingOrder = 1;
  AddQuad(Translucent(Color::green()), {0, 0, 2}, {4, 4})->material()->setRenderQueue(3500);
  AddQuad(Translucent(Color::white()), {1.5, 1.5, -2});
  Step();

  // Blue is farthest, but its order of 1 beats green's 0.
  EXPECT_THAT(At(0, 0), LooksLike(Color::blue()));
  // White is nearer, but green's later queue of 3500 puts it on top.
  EXPECT_THAT(At(1.5, 1.5), LooksLike(Color::green()));
  EXPECT_THAT(At(2.3, 2.3), LooksLike(Color::white()));
}

TEST_F(PipelineTest, CullsByLayerFrustumAndFacing) {
  // Bit 0 alone, so only layer 0 is drawn and the quad moved to layer 3 is skipped.
  camera->cullingMask = 1;
  camera->transform()->setPosition({});
  // A negative near plane takes in what lies up to 5 units behind the camera: z = -4 is drawn and
  // z = -6 is not.
  camera->nearClipPlane = -5;
  AddQuad(Solid(Color::red()), {-2, 2})->gameObject()->setLayer(3);
  // Half a turn shows the camera the quad's back, which is culled.
  AddQuad(Solid(Color::red()), {2, 2})->transform()->setEulerAngles({0, 180, 0});
  AddQuad(Solid(Color::green()), {-2, -2}, {-2, 2});
  AddQuad(Solid(Color::blue()), {2, -2, -4});
  const auto outside = AddQuad(Solid(Color::red()), {0, 0, -6});
  Step();

  EXPECT_THAT(At(-2, 2), LooksLike(Color::black()));
  EXPECT_THAT(At(2, 2), LooksLike(Color::black()));
  EXPECT_THAT(At(-2, -2), LooksLike(Color::green())) << "a mirrored quad still faces the camera";
  EXPECT_THAT(At(2, -2), LooksLike(Color::blue())) << "behind the camera, inside its near plane";
  EXPECT_FALSE(outside->isVisible());
}

TEST_F(PipelineTest, PassesRunByEventThenInOrderAndOneThatThrowsStopsNoOther) {
  std::vector<std::string> seen;
  AddQuad(Solid(Color::red()));
  const auto note = [&](std::string name) {
    // Adds " red" once the quad is in the picture, which tells whether the opaque items had been
    // drawn when the pass ran.
    return [&seen, name](RenderingData&) { seen.push_back(name + (At(0, 0).r > 0 ? " red" : "")); };
  };
  AddPass(RenderPassEvent::AfterOpaques, note("after"));
  AddPass(RenderPassEvent::BeforeOpaques, note("first"));
  // Rendering a camera from within a frame is refused and logged. "second" is queued behind this
  // pass at the same event and must still run.
  AddPass(RenderPassEvent::BeforeOpaques, [&](RenderingData&) { camera->Render(); });
  AddPass(RenderPassEvent::BeforeOpaques, note("second"));
  Step();

  EXPECT_THAT(seen, ElementsAre("first", "second", "after red"));
  EXPECT_EQ(log.Count("while another is being drawn"), 1);
}

TEST_F(PipelineTest, APassFiltersByRenderingLayerAndOverridesMaterialAndDepth) {
  AddQuad(Solid(Color::red()), {0, 0, 0}, {8, 4});
  // Lies behind the red quad, and its rendering layer is the one the pass below asks for.
  AddQuad(Solid(Color::green()), {-2, 0, 1})->renderingLayerMask = 2;
  AddQuad(Solid(Color::green()), {2, 0, 1});
  const auto pass = New<RenderObjectsPass>("", RenderPassEvent::AfterOpaques, nullptr,
                                           RenderQueueType::Opaque, -1, nullptr);
  pass->filtering.renderingLayerMask = 2;
  pass->overrideMaterial = Solid(Color::blue());
  // Greater draws only where something nearer has already written depth, so the hidden quad shows
  // through the red one, in the override's blue.
  pass->SetDepthState(false, CompareFunction::Greater);
  feature->passes.push_back(pass);
  Step();

  EXPECT_THAT(At(-2, 0), LooksLike(Color::blue()));
  // The quad on the right is hidden too, but its rendering layer is not the one asked for, so red
  // stays.
  EXPECT_THAT(At(2, 0), LooksLike(Color::red()));
}

TEST_F(PipelineTest, AFeatureDrawsTaggedPassesWhereTheStencilAllows) {
  // Leaves no colour or depth, only a stencil value of 5 over its 2 by 2 units.
  AddQuad(Custom("@pass DefaultUnlit\n@colormask None\n@zwrite Off\n@stencil 5 Always Replace"));
  // Its one pass is tagged Late, so nothing draws it until the feature asks for that name.
  AddQuad(Custom("@pass Late\n@fragment\nvoid main() { kr_Output = vec4(1.0); }"), {}, {8, 8});
  const auto late = New<RenderObjectsFeature>();
  late->settings->layerMask = -1;
  late->settings->passNames = Array<String>::Of({"Late"});
  late->settings->stencilOverride->overrideStencilState = true;
  // The same 5 that the first quad wrote: at (2, 0) the stencil differs, so the big quad is cut
  // off there.
  late->settings->stencilOverride->reference = 5;
  late->settings->stencilOverride->compareFunction = CompareFunction::Equal;
  settings->renderer()->AddFeature(late);
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::white()));
  EXPECT_THAT(At(2, 0), LooksLike(Color::black()));

  QualitySettings::SetLevel(0);
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::black())) << "each level has a renderer of its own";
}

TEST_F(PipelineTest, TransparentItemsReadTheDepthAndOpaqueTextures) {
  // Planes at 0 and 20 make depth a plain fraction: the green quad is 5 units from the camera, so
  // it reads 0.25, and bare background reads 1.
  camera->nearClipPlane = 0;
  camera->farClipPlane = 20;
  settings->depthTextureOption = settings->opaqueTextureOption = CameraOption::On;
  AddQuad(Solid(Color::green()), {0, 2, -5});
  // Shows depth as red and the opaque picture's green as blue, so one sample checks both textures.
  // It lies nearer than the green quad, which can therefore only show through the copies.
  AddQuad(Custom(R"(@queue 3000
                    @pass DefaultUnlit
                    @zwrite Off
                    @fragment
                    uniform sampler2D _CameraDepthTexture, _CameraOpaqueTexture;
                    void main() {
                      kr_Output = vec4(texture(_CameraDepthTexture, ScreenUv()).r, 0.0,
                                       texture(_CameraOpaqueTexture, ScreenUv()).g, 1.0);
                    })"),
          {0, 0, -8}, {8, 8});
  // Both ways of reading depth have to give the same picture.
  for (bool direct : {false, true}) {
    CopyDepthPass::setCustomReadDepth(direct);
    Step();
    EXPECT_THAT(At(0, 2), LooksLike({0.25f, 0, 1}));
    EXPECT_THAT(At(0, -2), LooksLike({1, 0, 0}));
  }
}

TEST_F(PipelineTest, PostProcessingShiftsThePictureByTheOffsetTexture) {
  settings->renderPostProcessing = true;
  AddQuad(Solid(Color::red()), {2, 0});
  const auto offsets = RenderTexture::GetTemporary(4, 4, 0, RenderTextureFormat::RGHalf);
  CommandBuffer commands;
  commands.SetRenderTarget(offsets);
  // 0.5 means no shift, so 0.75 samples a quarter of the screen further right. That is 2 units,
  // which brings the red quad from x = 2 to the centre.
  commands.ClearRenderTarget(false, true, {0.75f, 0.5f});
  commands.SetGlobalTexture("_ScreenSpaceUvTexture", offsets);
  commands.SetKeyword("_FX_DISTORTION", true);
  commands.Execute();
  Step();

  EXPECT_THAT(At(0, 0), LooksLike(Color::red()));
  EXPECT_THAT(At(2, 0), LooksLike(Color::black()));
}

TEST_F(PipelineTest, AnOverlayCameraDrawsOverItsScaledBaseAndMayKeepItsDepth) {
  QualitySettings::pipeline()->renderScale = 0.5f;
  std::vector<int> widths;
  AddPass(RenderPassEvent::AfterOpaques,
          [&](RenderingData& data) { widths.push_back(data.cameraData.targetDescriptor.width); });
  const Ref<Camera> overlay = AddCamera(-1);
  const auto overlaySettings = overlay->gameObject()->AddComponent<PerCameraData>();
  overlaySettings->renderType = CameraRenderType::Overlay;
  // Masks are bits: 2 is layer 1, which holds the blue quad, and the base's 1 is layer 0.
  overlay->cullingMask = 2;
  camera->cullingMask = 1;
  settings->cameraStack->Add(overlay);
  AddQuad(Solid(Color::red()), {0, 0, 0}, {6, 6});
  // Behind the red quad, so it shows only if the overlay clears the depth that the base left.
  AddQuad(Solid(Color::blue()), {0, 0, 5})->gameObject()->setLayer(1);
  Step();
  EXPECT_THAT(widths, ElementsAre(32, 32));
  EXPECT_THAT(At(0, 0), LooksLike(Color::blue()));
  EXPECT_THAT(At(2, 2), LooksLike(Color::red()));

  // With the base's depth kept, the red quad hides the blue one from the overlay as well.
  overlaySettings->clearDepth = false;
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::red()));
}

TEST_F(PipelineTest, ACameraKeepsToItsRectangleAndToItsTexture) {
  camera->backgroundColor = Color::blue();
  const Ref<Camera> inset = AddCamera(1);
  // The upper right quarter of the screen. The inset shows its whole view there, so the world's
  // centre falls at (2, 2) of the main camera's.
  inset->setPixelRect({32, 32, 32, 32});
  // Clears no colour, so the base camera's blue remains around the inset's quad, as at (3, 3).
  inset->clearMode = CameraClearMode::DepthOnly;
  const Ref<Camera> offscreen = AddCamera(2);
  offscreen->targetTexture = New<RenderTexture>(8, 8, 16);
  AddQuad(Solid(Color::red()));
  Step();

  EXPECT_THAT(At(2, 2), LooksLike(Color::red()));
  EXPECT_THAT(At(3, 3), LooksLike(Color::blue()));
  EXPECT_THAT(Texel(offscreen->targetTexture, 4, 4), LooksLike(Color::red()));

  // The inset clears no colour and covers one quarter only, so the rest must be cleared even
  // though no camera draws there.
  camera->setEnabled(false);
  Step();
  EXPECT_THAT(At(-3, -3), LooksLike(Color::black())) << "the last frame does not linger";
}

TEST_F(PipelineTest, SourcesKeepTheirOrderAndTheirClipRectangles) {
  const auto twoQuads = [](float size) {
    // The size is captured by value because the source is called later, during the frame.
    return [size](DrawList& draws) {
      DrawItem item = {Mesh::CreateQuad({0, 0, size, size}), 0, Material::Shared("Sprite")};
      // Both items get the same sort point, so only the order in which they are added can put
      // green over red.
      item.sortPoint = Vector3();
      item.tint = Color::red();
      draws.Add(item);
      item.tint = Color::green();
      // Limits green to the left half, leaving red visible on the right.
      item.clip = ClipRect{{0, 0, size / 2, size}};
      draws.Add(item);
    };
  };
  DrawSources::AddForCameras(twoQuads(4));
  // Overlay sizes are in pixels from the lower left corner: 32 pixels are 4 units, so this square
  // spans -4 to 0 while the cameras' spans 0 to 4.
  DrawSources::AddForOverlay(twoQuads(32));
  Step();

  for (float corner : {0, -4}) {
    EXPECT_THAT(At(corner + 1, corner + 1), LooksLike(Color::green()));
    EXPECT_THAT(At(corner + 3, corner + 1), LooksLike(Color::red()));
  }
}

TEST_F(PipelineTest, SurvivesListenersAndPassesThatDestroyWhatIsBeingDrawn) {
  const auto quad = AddQuad(Solid(Color::red()));
  camera->targetTexture = New<RenderTexture>(8, 8, 16);
  AddPass(RenderPassEvent::BeforeOpaques, [&](RenderingData&) {
    // The shader goes first, while the quad can still be asked for its material.
    EngineObject::DestroyImmediate(quad->sharedMaterial()->shader());
    EngineObject::DestroyImmediate(quad->gameObject());
    EngineObject::DestroyImmediate(camera->targetTexture);
  });
  const Ref<Camera> doomed = AddCamera(1);
  PipelineEvents::beginCameraRendering() += [&](RenderContext, const Ref<Camera>& starting) {
    // Destroys the camera in its own begin event, after it was picked to draw.
    if (starting == doomed) EngineObject::DestroyImmediate(doomed->gameObject());
  };
  Step();
  // Stops the pass from running again, as the objects it reaches for are gone.
  feature->SetActive(false);
  AddQuad(Solid(Color::green()));
  Step();
  // The camera's texture was destroyed, so it draws to the screen again, and the frame after the
  // upheaval comes out whole.
  EXPECT_THAT(At(0, 0), LooksLike(Color::green()));
}

}  // namespace
}  // namespace kr
