#include <optional>

#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/rendering/pipeline/per_camera_data.h"
#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/rendering/volumes/volume.h"
#include "platform/engine/services/screen.h"

namespace kr {
namespace {

/// A camera whose post-processing is on, and a volume whose profile holds the effects.
class PostProcessTest : public RenderTest {
 protected:
  PostProcessTest() {
    camera->gameObject()->AddComponent<PerCameraData>()->renderPostProcessing = true;
    GameObject::Create()->AddComponent<Volume>()->sharedProfile = profile;
  }

  /// The whole screen, to compare pictures that should be alike.
  static std::vector<std::byte> Screen() {
    const PixelImage image = RenderTexture::OrScreen(nullptr)->Read();
    return {image.bytes().begin(), image.bytes().end()};
  }

  /// Draws red on the left and green on the right, split at x = 0, through a tilt-shift.
  Ref<TiltShift> ShowSplitThroughTiltShift(float radius, float blurStart) {
    const auto tiltShift = profile->Add<TiltShift>();
    tiltShift->radius = radius;
    tiltShift->blurStart = blurStart;
    AddQuad(Solid(Color::red()), {-2, 0}, {4, 8});
    AddQuad(Solid(Color::green()), {2, 0}, {4, 8});
    Step();
    return tiltShift;
  }

  /// An overlay camera in the main camera's stack, which draws layer 1.
  Ref<Camera> AddOverlay() {
    const Ref<Camera> overlay = AddCamera(1);
    overlay->gameObject()->AddComponent<PerCameraData>()->renderType = CameraRenderType::Overlay;
    overlay->cullingMask = 2;
    camera->cullingMask = 1;
    camera->GetComponent<PerCameraData>()->cameraStack->Add(overlay);
    return overlay;
  }

  Ref<VolumeProfile> profile = New<VolumeProfile>();
};

/// Counts the ends of stacks that its pass hears.
class StackEndsFeature : public RendererFeature {
 public:
  class Pass : public RenderPass {
   public:
    void Execute(RenderContext, RenderingData&) override {}
    void OnFinishCameraStack(CommandBuffer&) override { ++ends; }
    int ends = 0;
  };

  void Create() override {}
  void AddRenderPasses(PipelineRenderer& renderer, RenderingData&) override {
    renderer.EnqueuePass(pass);
  }

  Ref<Pass> pass = New<Pass>();
};

const Color kHalfRed = {0.606f, 0.106f, 0.106f};
const Color kHalfGreen = {0.358f, 0.858f, 0.358f};

TEST_F(PostProcessTest, GrayscaleBlendsTowardsTheBrightnessByItsClampedWeight) {
  const auto grayscale = profile->Add<Grayscale>();
  AddQuad(Solid(Color::red()));
  const struct {
    float weight;
    bool active;
    Color seen;
  } cases[] = {
      {1, true, {0.2126f, 0.2126f, 0.2126f}},
      {0.5f, true, {0.606f, 0.106f, 0.106f}},
      {3, true, {0.2126f, 0.2126f, 0.2126f}},
      {1, false, Color::red()},
      {0, true, Color::red()},
  };
  for (const auto& each : cases) {
    grayscale->setWeight(each.weight);
    grayscale->active = each.active;
    Step();
    EXPECT_THAT(At(0, 0), LooksLike(each.seen)) << each.weight << " " << each.active;
  }

  grayscale->setWeight(1);
  camera->GetComponent<PerCameraData>()->renderPostProcessing = false;
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::red()));
}

TEST_F(PostProcessTest, AStackIsProcessedOnceAfterItsLastCameraAsItsBaseCameraSays) {
  profile->Add<Grayscale>()->setWeight(0.5f);
  const Ref<Camera> overlay = AddCamera(1);
  const auto overlaySettings = overlay->gameObject()->AddComponent<PerCameraData>();
  overlaySettings->renderType = CameraRenderType::Overlay;
  const auto baseSettings = camera->GetComponent<PerCameraData>();
  baseSettings->cameraStack->Add(overlay);
  camera->cullingMask = 1;
  overlay->cullingMask = 2;
  AddQuad(Solid(Color::red()), {}, {8, 8});
  AddQuad(Solid(Color::green()), {2, 0, -1})->gameObject()->setLayer(1);

  const Color halfRed = {0.606f, 0.106f, 0.106f};
  const Color halfGreen = {0.358f, 0.858f, 0.358f};
  const struct {
    bool base;
    bool overlay;
    Color red;    // What the base camera drew.
    Color green;  // What the overlay camera drew over it.
  } cases[] = {
      {true, true, halfRed, halfGreen},
      {true, false, halfRed, halfGreen},
      {false, true, Color::red(), Color::green()},
  };
  for (const auto& each : cases) {
    baseSettings->renderPostProcessing = each.base;
    overlaySettings->renderPostProcessing = each.overlay;
    Step();
    EXPECT_THAT(At(-2, 0), LooksLike(each.red)) << each.base << " " << each.overlay;
    EXPECT_THAT(At(2, 0), LooksLike(each.green)) << each.base << " " << each.overlay;
  }
}

// However its last camera goes while the stack draws, the stack ends with the last that draws.
TEST_F(PostProcessTest, AStackWhoseLastCameraGoesWhileItDrawsEndsAtTheLastThatDraws) {
  profile->Add<Grayscale>()->setWeight(0.5f);
  const auto ends = New<StackEndsFeature>();
  QualitySettings::pipeline()->defaultRenderer()->AddFeature(ends);
  AddQuad(Solid(Color::red()), {}, {8, 8});
  AddQuad(Solid(Color::green()), {2, 0, -1})->gameObject()->setLayer(1);

  using Drop = std::function<void(const Ref<Camera>& starting, const Ref<Camera>& last)>;
  Drop drop;
  Ref<Camera> last;
  PipelineEvents::beginCameraRendering() += [&](RenderContext, const Ref<Camera>& starting) {
    if (drop) drop(starting, last);
  };
  const std::pair<const char*, Drop> drops[] = {
      {"destroyed as the base starts",
       [&](const Ref<Camera>& starting, const Ref<Camera>& doomed) {
         if (starting == camera) EngineObject::DestroyImmediate(doomed->gameObject());
       }},
      {"destroyed as it starts itself",
       [](const Ref<Camera>& starting, const Ref<Camera>& doomed) {
         if (starting == doomed) EngineObject::DestroyImmediate(doomed->gameObject());
       }},
  };
  for (const auto& [name, each] : drops) {
    SCOPED_TRACE(name);
    const Ref<Camera> first = AddOverlay();
    last = AddOverlay();
    drop = each;
    ends->pass->ends = 0;
    Step();
    EXPECT_THAT(At(-2, 0), LooksLike(kHalfRed));
    EXPECT_THAT(At(2, 0), LooksLike(kHalfGreen));
    EXPECT_EQ(ends->pass->ends, 1);
    drop = nullptr;
    EngineObject::DestroyImmediate(first->gameObject());
  }
}

TEST_F(PostProcessTest, TheBaseCamerasEndAndCapturesSeeTheStacksFinishedPicture) {
  profile->Add<Grayscale>()->setWeight(0.5f);
  AddQuad(Solid(Color::red()), {}, {8, 8});
  AddQuad(Solid(Color::green()), {2, 0, -1})->gameObject()->setLayer(1);
  AddOverlay();

  std::vector<std::string> order;
  std::vector<Color> seenAtEnd;
  PipelineEvents::endCameraRendering() += [&](RenderContext, const Ref<Camera>& finished) {
    order.emplace_back(finished == camera ? "base" : "overlay");
    if (finished == camera) seenAtEnd = {At(-2, 0), At(2, 0)};
  };
  const auto copy = New<RenderTexture>(kScreenSize, kScreenSize, 0);
  CameraCapture::AddCaptureAction(camera,
                                  [&](RenderTargetId picture, const Ref<CommandBuffer>& commands) {
                                    order.emplace_back("capture");
                                    commands->Blit(picture, copy);
                                  });
  Step();

  // An overlay's end follows its own drawing; the base camera's covers the whole stack.
  EXPECT_THAT(order, testing::ElementsAre("overlay", "capture", "base"));
  ASSERT_EQ(seenAtEnd.size(), 2u);
  EXPECT_THAT(seenAtEnd[0], LooksLike(kHalfRed));
  EXPECT_THAT(seenAtEnd[1], LooksLike(kHalfGreen));
  EXPECT_THAT(Texel(copy, 16, 32), LooksLike(kHalfRed));
  EXPECT_THAT(Texel(copy, 48, 32), LooksLike(kHalfGreen));
}

/// A base camera that draws red, an overlay that draws half-transparent green over it on the right,
/// and one that draws blue on the left, processed through a half grayscale.
struct ThreeCameraStack {
  ThreeCameraStack(const Ref<Camera>& base, const Ref<Camera>& green, const Ref<Camera>& blue)
      : base(base), green(green), blue(blue) {
    base->gameObject()->AddComponent<PerCameraData>()->renderPostProcessing = true;
    base->cullingMask = 1;
    for (const auto& [overlay, mask] : {std::pair{green, 2}, std::pair{blue, 4}}) {
      overlay->gameObject()->AddComponent<PerCameraData>()->renderType = CameraRenderType::Overlay;
      overlay->cullingMask = mask;
      base->GetComponent<PerCameraData>()->cameraStack->Add(overlay);
    }
  }

  ~ThreeCameraStack() {
    for (const Ref<Camera>& each : {base, green, blue}) {
      if (each) EngineObject::DestroyImmediate(each->gameObject());
    }
  }

  std::string NameOf(const Ref<Camera>& camera) const {
    return camera == base ? "base" : camera == green ? "green" : camera == blue ? "blue" : "other";
  }

  const Ref<Camera> base;
  const Ref<Camera> green;
  const Ref<Camera> blue;
};

// Cameras switched off, listed twice or destroyed while their stack draws: each camera draws at
// most once, the stack is processed once, and only the end events after the effects see them.
TEST_F(PostProcessTest, AStackFollowsItsCamerasAsTheyChangeWhileItDraws) {
  profile->Add<Grayscale>()->setWeight(0.5f);
  camera->setEnabled(false);
  AddQuad(Solid(Color::red()), {}, {8, 8});
  AddQuad(Translucent({0, 1, 0, 0.5f}), {2, 0})->gameObject()->setLayer(1);
  AddQuad(Solid(Color::blue()), {-2, 0})->gameObject()->setLayer(2);
  const Color halfGreenOverRed = {0.482f, 0.482f, 0.232f};
  const Color halfBlue = {0.036f, 0.036f, 0.536f};

  using Stack = ThreeCameraStack;
  std::optional<Stack> stack;
  using React = std::function<void(const std::string& event, Stack& stack)>;
  React react;
  std::vector<std::string> events;
  const auto hear = [&](const std::string& event) {
    events.push_back(event);
    if (react) react(event, *stack);
  };
  // Whether the base's red has been processed yet where nothing else draws.
  const auto picture = [] {
    const Color seen = At(0, 0);
    if (LooksLike(kHalfRed).Matches(seen)) return " (processed)";
    return LooksLike(Color::red()).Matches(seen) ? " (unprocessed)" : " (?)";
  };
  PipelineEvents::beginCameraRendering() +=
      [&](RenderContext, const Ref<Camera>& starting) { hear("begin " + stack->NameOf(starting)); };
  PipelineEvents::endCameraRendering() += [&](RenderContext, const Ref<Camera>& finished) {
    hear("end " + stack->NameOf(finished) + picture());
  };
  Camera::hooks().postRender += [&](const Ref<Camera>& drawn) {
    if (react) react("drawn " + stack->NameOf(drawn), *stack);
  };

  const auto when = [](std::string at, std::function<void(Stack&)> change) -> React {
    return
        [at = std::move(at), change = std::move(change)](const std::string& event, Stack& stack) {
          if (event.starts_with(at)) change(stack);
        };
  };
  const auto destroy = [](const Ref<Camera>& doomed) {
    EngineObject::DestroyImmediate(doomed->gameObject());
  };
  const std::vector<std::string> asUsual = {
      "begin base",           "begin green",   "end green (unprocessed)", "begin blue",
      "end blue (processed)", "capture green", "end base (processed)"};
  const std::vector<std::string> withoutBlue = {"begin base", "begin green",
                                                "end green (processed)", "capture green",
                                                "end base (processed)"};
  const struct {
    const char* name;
    React react;
    std::vector<std::string> events;
    Color left;  // Where blue draws.
  } cases[] = {
      {"as usual", nullptr, asUsual, halfBlue},
      {"blue switched off as the base starts",
       when("begin base", [](Stack& stack) { stack.blue->setEnabled(false); }), withoutBlue,
       kHalfRed},
      // It is judged as its turn comes, not as the stack was built.
      {"blue switched on as the base starts",
       [](const std::string& event, Stack& stack) {
         if (event == "arrange") stack.blue->setEnabled(false);
         if (event == "begin base") stack.blue->setEnabled(true);
       },
       asUsual, halfBlue},
      {"green listed twice",
       when("arrange",
            [](Stack& stack) {
              stack.base->GetComponent<PerCameraData>()->cameraStack->Add(stack.green);
            }),
       asUsual, halfBlue},
      {"the base destroyed as green starts",
       when("begin green", [&](Stack& stack) { destroy(stack.base); }), asUsual, halfBlue},
      // Blue heard its begin, so it hears its end, after the effects since none draws after it.
      {"blue destroyed as it starts",
       when("begin blue", [&](Stack& stack) { destroy(stack.blue); }), asUsual, kHalfRed},
      {"blue switched off as it starts",
       when("begin blue", [](Stack& stack) { stack.blue->setEnabled(false); }), asUsual, kHalfRed},
      {"blue destroyed as green has drawn",
       when("drawn green", [&](Stack& stack) { destroy(stack.blue); }), withoutBlue, kHalfRed},
      // Green's end has been heard by then, so only the base's comes after the effects.
      {"blue switched off as green ends",
       when("end green", [](Stack& stack) { stack.blue->setEnabled(false); }),
       {"begin base", "begin green", "end green (unprocessed)", "capture green",
        "end base (processed)"},
       kHalfRed},
      // The effects came with green, and blue cannot draw over them.
      {"blue switched off as the base starts and on again as green ends",
       [](const std::string& event, Stack& stack) {
         if (event == "begin base") stack.blue->setEnabled(false);
         if (event.starts_with("end green")) stack.blue->setEnabled(true);
       },
       withoutBlue, kHalfRed},
      // Settings that a listener gives the base camera as it starts count in that frame.
      {"the base's settings made anew as it starts",
       [](const std::string& event, Stack& stack) {
         const Ref<GameObject> base = stack.base->gameObject();
         if (event == "arrange") base->GetComponent<PerCameraData>()->renderPostProcessing = false;
         if (event != "begin base") return;
         const Ref<PerCameraData> old = base->GetComponent<PerCameraData>();
         const auto overlays = old->cameraStack;
         EngineObject::DestroyImmediate(old);
         const auto settings = base->AddComponent<PerCameraData>();
         settings->cameraStack = overlays;
         settings->renderPostProcessing = true;
       },
       asUsual, halfBlue},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    stack.emplace(AddCamera(0), AddCamera(1), AddCamera(2));
    CameraCapture::AddCaptureAction(stack->green, [&](RenderTargetId, const Ref<CommandBuffer>&) {
      events.emplace_back("capture green");
    });
    react = each.react;
    if (react) react("arrange", *stack);
    events.clear();
    Step();
    react = nullptr;
    EXPECT_THAT(events, testing::ElementsAreArray(each.events));
    EXPECT_THAT(At(0, 0), LooksLike(kHalfRed));
    EXPECT_THAT(At(2, 0), LooksLike(halfGreenOverRed));
    EXPECT_THAT(At(-2, 0), LooksLike(each.left));
    stack.reset();
  }
}

// A base camera that goes in its own begin begins no picture, so neither it nor its overlays draw
// in that frame, however it goes; its own end is still heard.
TEST_F(PostProcessTest, ABaseCameraThatGoesInItsOwnBeginDrawsNothingOfItsStack) {
  profile->Add<Grayscale>()->setWeight(0.5f);
  camera->setEnabled(false);
  const Ref<Material> red = Solid(Color::red());
  AddQuad(red, {}, {8, 8});
  AddQuad(Translucent({0, 1, 0, 0.5f}), {2, 0})->gameObject()->setLayer(1);
  AddQuad(Solid(Color::blue()), {-2, 0})->gameObject()->setLayer(2);

  std::optional<ThreeCameraStack> stack;
  std::function<void(const Ref<Camera>&)> go;
  std::vector<std::string> events;
  PipelineEvents::beginCameraRendering() += [&](RenderContext, const Ref<Camera>& starting) {
    events.push_back("begin " + stack->NameOf(starting));
    if (go && starting == stack->base) go(starting);
  };
  PipelineEvents::endCameraRendering() += [&](RenderContext, const Ref<Camera>& finished) {
    events.push_back("end " + stack->NameOf(finished));
  };
  const std::pair<const char*, std::function<void(const Ref<Camera>&)>> goings[] = {
      {"destroyed",
       [](const Ref<Camera>& base) { EngineObject::DestroyImmediate(base->gameObject()); }},
      {"switched off", [](const Ref<Camera>& base) { base->setEnabled(false); }},
      {"its object made inactive",
       [](const Ref<Camera>& base) { base->gameObject()->SetActive(false); }},
  };
  for (const auto& [name, each] : goings) {
    SCOPED_TRACE(name);
    stack.emplace(AddCamera(0), AddCamera(1), AddCamera(2));
    red->setColor(Color::red());
    Step();
    ASSERT_THAT(At(0, 0), LooksLike(kHalfRed));

    // Had anything drawn, the white would show.
    red->setColor(Color::white());
    const std::vector<std::byte> before = Screen();
    events.clear();
    go = each;
    Step();
    go = nullptr;
    EXPECT_THAT(events, testing::ElementsAre("begin base", "end base"));
    EXPECT_TRUE(Screen() == before);
    stack.reset();
  }
}

TEST_F(PostProcessTest, TheNewestEnabledVolumeWithTheEffectActiveDecides) {
  profile->Add<Grayscale>()->setWeight(1);
  const auto newer = GameObject::Create()->AddComponent<Volume>();
  newer->sharedProfile = New<VolumeProfile>();
  const auto half = newer->sharedProfile->Add<Grayscale>();
  half->setWeight(0.5f);
  AddQuad(Solid(Color::red()));
  Step();
  EXPECT_THAT(At(0, 0), LooksLike({0.606f, 0.106f, 0.106f}));

  half->active = false;
  Step();
  EXPECT_THAT(At(0, 0), LooksLike({0.2126f, 0.2126f, 0.2126f}));

  half->active = true;
  Volume::all()->Clear();
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::red()));
}

TEST_F(PostProcessTest, VignetteShadesTowardsItsColourAwayFromItsCentre) {
  const auto vignette = profile->Add<Vignette>();
  vignette->color = Color::blue();
  AddQuad(Solid(Color::white()), {}, {8, 8});
  const struct {
    float intensity;
    Vector2 center;
    Vector2 near;  // Of the centre.
    Color corner;  // The one farthest from the centre.
  } cases[] = {
      {0, {0.5f, 0.5f}, {}, Color::white()},
      {1, {0.5f, 0.5f}, {}, Color::blue()},
      {0.8f, {0.5f, 0.5f}, {}, {0.2f, 0.2f, 1}},
      {1, {1, 0.5f}, {3.5f, 0}, Color::blue()},
  };
  for (const auto& each : cases) {
    vignette->intensity = each.intensity;
    vignette->center = each.center;
    Step();
    EXPECT_THAT(At(each.near.x, each.near.y), LooksLike(Color::white())) << each.intensity;
    EXPECT_THAT(At(-3.9f, 3.9f), LooksLike(each.corner)) << each.intensity;
    if (each.intensity == 0 || each.center.x != 0.5f) continue;
    // The shade grows on beyond the middles of the edges, towards the corners.
    const float edge = At(-3.9f, 0).r;
    EXPECT_GT(edge, At(-3.9f, 3.9f).r + 0.3f) << each.intensity;
    EXPECT_LT(edge, At(-2, 0).r) << each.intensity;
  }

  // A moderate vignette shows too, and more as it grows.
  vignette->center = {0.5f, 0.5f};
  float last = 1;
  for (const float intensity : {0.25f, 0.45f, 1.f}) {
    vignette->intensity = intensity;
    Step();
    const float corner = At(-3.9f, -3.9f).r;
    EXPECT_LT(corner, last - 0.15f) << intensity;
    EXPECT_THAT(At(0, 0), LooksLike(Color::white())) << intensity;
    last = corner;
  }

  vignette->intensity = 0.9f;
  vignette->smoothness = 1;
  Step();
  const Color between = At(2, 2);
  EXPECT_GT(between.r, 0.1f);
  EXPECT_LT(between.r, 0.9f);

  // A wide picture is shaded round: as much at one distance from its middle across as up, and
  // most in its corners. Texel 79's centre is as far right of the middle as texel 48's is left.
  vignette->intensity = 1;
  const Ref<RenderTexture> wide = New<RenderTexture>(128, 32, 24);
  camera->targetTexture = wide;
  AddQuad(Solid(Color::white()), {0, 0, 1}, {40, 10});
  Step();
  const float across = Texel(wide, 64 + 15, 16).r;
  EXPECT_NEAR(Texel(wide, 64 - 16, 16).r, across, 0.02f);
  EXPECT_NEAR(Texel(wide, 64, 16 + 15).r, across, 0.02f);
  EXPECT_NEAR(Texel(wide, 64, 16 - 16).r, across, 0.02f);
  EXPECT_LT(across, 0.95f);
  EXPECT_THAT(Texel(wide, 0, 0), LooksLike(Color::blue()));
  EXPECT_THAT(Texel(wide, 127, 31), LooksLike(Color::blue()));
}

TEST_F(PostProcessTest, TheVignetteShadesTheNearerEdgesOfAnyPictureAsASquaresEdges) {
  const auto vignette = profile->Add<Vignette>();
  vignette->color = Color::blue();
  vignette->intensity = 1;
  AddQuad(Solid(Color::white()), {0, 0, 1}, {400, 400});
  struct Edges {
    float nearer[2];  // The middles of the edges across the shorter side.
    float farther;
  };
  const auto edges = [&](int width, int height) {
    const Ref<RenderTexture> picture = New<RenderTexture>(width, height, 24);
    camera->targetTexture = picture;
    Step();
    EXPECT_THAT(Texel(picture, 0, 0), LooksLike(Color::blue()));
    EXPECT_THAT(Texel(picture, width - 1, height - 1), LooksLike(Color::blue()));
    const auto at = [&](int x, int y) { return Texel(picture, x, y).r; };
    return width >= height
               ? Edges{{at(width / 2, 0), at(width / 2, height - 1)}, at(0, height / 2)}
               : Edges{{at(0, height / 2), at(width - 1, height / 2)}, at(width / 2, 0)};
  };
  for (const auto& [width, height] : {std::pair(256, 144), {1024, 32}, {36, 128}}) {
    SCOPED_TRACE(fmt::format("{} x {}", width, height));
    const int side = std::min(width, height);
    const Edges square = edges(side, side);
    const Edges picture = edges(width, height);
    EXPECT_LT(square.nearer[0], 0.85f);
    for (const int i : {0, 1}) EXPECT_NEAR(picture.nearer[i], square.nearer[i], 0.02f);
    EXPECT_LT(picture.farther, picture.nearer[0] - 0.3f);
  }
}

// Where the shade's slope breaks, the eye sees an outline: at a wide aspect, around a bright disc
// as high as the picture. So along the middle row it climbs as steeply just beyond the circle
// through the nearer edges' middles as just within it. The picture keeps half floats, so that
// eight-bit steps do not hide the slope.
TEST_F(PostProcessTest, TheVignettesShadeKeepsItsSlopeAcrossTheCircleThroughTheNearerEdges) {
  const auto vignette = profile->Add<Vignette>();
  vignette->intensity = 1;
  AddQuad(Solid(Color::white()), {0, 0, 1}, {400, 400});
  const struct {
    int width;
    int height;
    float smoothness;
  } cases[] = {{780, 360, 0.2f}, {780, 360, 1},    {256, 144, 0.2f},
               {256, 144, 1},    {1024, 32, 0.2f}, {360, 780, 0.5f}};
  for (const auto& each : cases) {
    const int width = each.width;
    const int height = each.height;
    SCOPED_TRACE(fmt::format("{} x {}, smoothness {}", width, height, each.smoothness));
    vignette->smoothness = each.smoothness;
    const Ref<RenderTexture> picture =
        New<RenderTexture>(width, height, 24, RenderTextureFormat::DefaultHdr);
    camera->targetTexture = picture;
    Step();
    // Along the middle row or column, from the centre to the nearer edges' distance and on.
    const bool wide = width >= height;
    const int half = std::min(width, height) / 2;
    const auto shade = [&](int away) {
      const int x = wide ? width / 2 + away : width / 2;
      const int y = wide ? height / 2 : height / 2 + away;
      return 1 - Texel(picture, x, y).r;
    };
    // Texel half - 1 lies just within the circle, texel half just beyond it.
    const int span = std::max(1, half / 45);
    const float within = shade(half - 1) - shade(half - 1 - span);
    const float beyond = shade(half + span) - shade(half);
    EXPECT_GT(within, 0.004f);
    EXPECT_NEAR(beyond / within, 1, 0.2f) << within << " then " << beyond;
  }
}

TEST_F(PostProcessTest, BloomSpreadsWhatIsBrighterThanItsThreshold) {
  const auto bloom = profile->Add<Bloom>();
  bloom->threshold = 0.5f;
  bloom->intensity = 1;
  const auto square = AddQuad(Solid(Color::white()), {}, {1, 1});
  Step();
  const Color near = At(0.8f, 0);
  EXPECT_GT(near.r, 0.05f);
  EXPECT_NEAR(near.r, near.b, 0.01f);
  EXPECT_THAT(At(-3.9f, -3.9f), LooksLike(Color::black()));
  EXPECT_THAT(At(0, 0), LooksLike(Color::white()));

  bloom->tint = Color::red();
  Step();
  EXPECT_THAT(At(0.8f, 0), LooksLike({near.r, 0, 0}));

  const struct {
    const char* what;
    Color square;
    float threshold;
    float intensity;
  } dark[] = {
      {"below the threshold", Color::gray(), 0.6f, 1},
      {"no intensity", Color::white(), 0.5f, 0},
  };
  for (const auto& each : dark) {
    square->sharedMaterial()->setColor(each.square);
    bloom->threshold = each.threshold;
    bloom->intensity = each.intensity;
    Step();
    EXPECT_THAT(At(0.8f, 0), LooksLike(Color::black())) << each.what;
  }
}

TEST_F(PostProcessTest, BloomScatterSpreadsTheGlowWider) {
  const auto bloom = profile->Add<Bloom>();
  bloom->threshold = 0.5f;
  bloom->intensity = 4;
  AddQuad(Solid(Color::white()), {}, {1, 1});
  bloom->scatter = 0.1f;
  Step();
  EXPECT_LT(At(1.5f, 0).r, 0.01f);

  bloom->scatter = 0.9f;
  Step();
  EXPECT_GT(At(1.5f, 0).r, 0.05f);
}

TEST_F(PostProcessTest, TiltShiftBlursTowardsTheTopAndBottomAndKeepsTheMiddleSharp) {
  const auto tiltShift = ShowSplitThroughTiltShift(4, 0.4f);
  // The split, a pixel to its left, in the sharp middle, halfway out and at the bottom.
  EXPECT_THAT(At(-0.1f, 0), LooksLike(Color::red()));
  EXPECT_THAT(At(-0.1f, 1), LooksLike(Color::red()));
  const Color halfway = At(-0.1f, 2.8f);
  const Color edge = At(-0.1f, -3.9f);
  EXPECT_GT(halfway.g, 0.05f);
  EXPECT_GT(edge.g, halfway.g + 0.05f);
  EXPECT_THAT(At(-3, -3.9f), LooksLike(Color::red()));

  const std::vector<std::byte> blurred = Screen();
  tiltShift->iterations = 1000;  // Counts as its most.
  Step();
  EXPECT_NE(Screen(), blurred);
  EXPECT_GT(At(-0.5f, -3.9f).g, 0.05f);

  for (const float neutral : {0.f, 0.5f}) {
    tiltShift->radius = neutral;
    Step();
    EXPECT_THAT(At(-0.1f, -3.9f), LooksLike(Color::red())) << neutral;
  }
}

TEST_F(PostProcessTest, TiltShiftDrawsAlikeInEveryModeAndOnlyAnOverriddenModeCounts) {
  const auto tiltShift = ShowSplitThroughTiltShift(3, 0.3f);
  const std::vector<std::byte> byMesh = Screen();
  EXPECT_NE(At(-0.1f, -3.9f).g, 0);

  const struct {
    int mode;
    bool overridden;
  } cases[] = {{1, true}, {2, true}, {2, false}, {7, true}, {0, true}};
  for (const auto& each : cases) {
    tiltShift->debugMode = each.mode;
    tiltShift->overridesDebugMode = each.overridden;
    EXPECT_EQ(tiltShift->mode(),
              static_cast<TiltShiftMode>(each.overridden && each.mode < 3 ? each.mode : 0));
    Step();
    EXPECT_EQ(Screen(), byMesh) << each.mode;
  }
}

TEST_F(PostProcessTest, ADeferredTiltShiftBlursTheOtherEffectsToo) {
  const auto tiltShift = profile->Add<TiltShift>();
  tiltShift->radius = 16;
  const auto vignette = profile->Add<Vignette>();
  vignette->intensity = 1;
  vignette->smoothness = 0.01f;
  // Its shade sets in at y = 2.36 across the blurred top, and grows on above.
  vignette->center = {0.5f, 0.3f};
  AddQuad(Solid(Color::white()), {}, {8, 8});
  for (const bool deferred : {false, true}) {
    tiltShift->deferred = deferred;
    Step();
    EXPECT_EQ(At(0, 2.2f).r < 0.95f, deferred) << deferred;
  }
}

}  // namespace
}  // namespace kr
