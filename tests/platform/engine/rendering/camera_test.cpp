/*
 * Checks a camera's conversions, matrices, lens, command buffers and sorting, mostly by comparing
 * what it calculates with what it draws. The usual path is to change the fixture's camera, call
 * Step to draw a frame, and read the result at a place in the world with At or at a pixel with
 * Texel, where a null target means the screen. Cameras that draw by hand are switched off first,
 * so that Step and the count of cameras pass them by. The expected numbers rest on the fixture's
 * camera standing at (0, 0, -10) and looking along z.
 */
#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/pipeline/render_pass.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/rendering/textures/cube_map.h"

namespace kr {
namespace {

using CameraTest = RenderTest;

MATCHER_P(IsNear, expected, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  // The tolerance is on the distance between the points, not on each coordinate by itself.
  return Vector3::Distance(arg, expected) < 1e-3f;
}

// The camera stands askew and its pixel rectangle starts at x = 16, so a conversion that forgot
// the rotation or the rectangle's offset would miss the small quad.
TEST_F(CameraTest, ConvertsBetweenWorldAndScreenAsItDraws) {
  camera->transform()->setPosition({3, 4, -8});
  camera->transform()->LookAt({});
  camera->setPixelRect({16, 0, 48, 64});
  const Vector3 point = {1, -1, 0};
  AddQuad(Solid(Color::red()), point, {0.6f, 0.6f});

  for (bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    // The z of the screen point carries its depth, and ScreenToWorldPoint below needs it to come
    // back to the same point.
    const Vector3 pixel = camera->WorldToScreenPoint(point);
    const Ray ray = camera->ScreenPointToRay(pixel);
    Step();
    EXPECT_THAT(Texel(nullptr, pixel.x, pixel.y), LooksLike(Color::red()));
    EXPECT_THAT(camera->ScreenToWorldPoint(pixel), IsNear(point));
    EXPECT_THAT(ray.GetPoint(Vector3::Distance(ray.origin, point)), IsNear(point));
  }
  // The camera looks from (3, 4, -8) at the origin, so twice its position lies straight behind it.
  // The loop ended with the perspective projection, which is the one tested here.
  EXPECT_LT(camera->WorldToViewportPoint({6, 8, -16}).z, 0) << "behind the camera";
}

TEST_F(CameraTest, ACopyDrawsTheSameViewByHandWithAReplacementShader) {
  camera->orthographicSize = 2;
  AddQuad(Solid(Color::red()), {-1, 0});
  AddQuad(Custom("@pass DefaultUnlit"), {1, 0});
  const Ref<Camera> copy = GameObject::Create()->AddComponent<Camera>();
  copy->setEnabled(false);
  copy->CopySettingsFrom(camera);
  // The target and the replacement are set after the settings are copied, so they stand whatever
  // the copying brings over.
  copy->targetTexture = New<RenderTexture>(8, 8, 16);
  copy->SetReplacementShader(Shader::Find("Sprite"), "RenderType");
  copy->Render();

  // White instead of the quad's red shows that the replacement shader drew it. With a half height
  // of 2, the eight texels span x from -2 to 2, so texel 6 covers 1 to 1.5, where the untagged
  // quad stands and is not drawn.
  EXPECT_THAT(Texel(copy->targetTexture, 0, 4), LooksLike(Color::white()));
  EXPECT_THAT(Texel(copy->targetTexture, 6, 4), LooksLike(Color::black())) << "it lacks the tag";
  EXPECT_EQ(Camera::main(), camera);
  EXPECT_EQ(RenderTexture::active(), nullptr);
}

TEST_F(CameraTest, ASetViewIsDrawnAndConvertedWithUntilItIsReset) {
  AddQuad(Solid(Color::red()), {2, 0});
  // The transform visits x = 2 only to yield the view matrix from there, and is put back before
  // that matrix is set. From then on the view and the transform disagree, which shows which of
  // them is used.
  const Matrix4x4 placed = camera->worldToCameraMatrix();
  camera->transform()->setPosition({2, 0, -10});
  const Matrix4x4 moved = camera->worldToCameraMatrix();
  camera->transform()->setPosition({0, 0, -10});
  camera->setWorldToCameraMatrix(moved);
  Step();

  EXPECT_THAT(At(0, 0), LooksLike(Color::red()));
  EXPECT_THAT(camera->WorldToViewportPoint({2, 0, 0}), IsNear(Vector3{0.5f, 0.5f, 10}));
  EXPECT_THAT(camera->cameraToWorldMatrix().MultiplyPoint3x4({}), IsNear(Vector3{2, 0, -10}));
  // Until a culling matrix is set, it follows the projection and the view in force, here the one
  // set by hand.
  EXPECT_EQ(camera->cullingMatrix(), camera->projectionMatrix() * moved);
  // The volume from -1 to 1 in each axis, moved a long way off.
  const Matrix4x4 elsewhere = Matrix4x4::Translate({100, 0, 0});
  // This matrix takes the quad's x = 2 to 102, far outside the range from -1 to 1, so the quad is
  // culled although the view still shows that place.
  camera->setCullingMatrix(elsewhere);
  EXPECT_EQ(camera->cullingMatrix(), elsewhere);
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::black())) << "the quad lies outside the culling volume";
  camera->ResetCullingMatrix();
  camera->ResetWorldToCameraMatrix();
  EXPECT_EQ(camera->worldToCameraMatrix(), placed);
  Step();
  // With the view from the transform back, the quad is again two units to the side and the middle
  // is empty.
  EXPECT_THAT(At(0, 0), LooksLike(Color::black()));
}

TEST_F(CameraTest, FrustumCornersAndTheObliquePlaneAgreeWithTheProjection) {
  camera->transform()->setPosition({1, 2, -6});
  camera->transform()->LookAt({0, 0, 3});
  const Rect part = {0.25f, 0.1f, 0.5f, 0.7f};
  // Counterclockwise from no corner but clockwise from the lower left: up, right, then down. The
  // upper edge is 0.1 + 0.7 = 0.8.
  const Vector2 expectedCorners[] = {{0.25f, 0.1f}, {0.25f, 0.8f}, {0.75f, 0.8f}, {0.75f, 0.1f}};
  // The plane z = -4 in the camera's space: points nearer than 4 are clipped.
  const Vector4 plane = {0, 0, -1, -4};
  for (bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic);
    camera->orthographic = orthographic;
    const std::vector<Vector3> corners = camera->CalculateFrustumCorners(part, 7);
    ASSERT_EQ(corners.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      const Vector2 at = expectedCorners[i];
      // The corners come in the camera's local space, so its transform has to take them to the
      // world before they can be compared.
      EXPECT_THAT(camera->transform()->TransformPoint(corners[i]),
                  IsNear(camera->ViewportToWorldPoint({at.x, at.y, 7})));
    }

    // The plane gives -z - 4 for a point: 0 at z = -4, 16 at z = -20, which is kept, and -1 at z =
    // -3, which is clipped. Here the view looks along negative z, unlike the corners above, whose
    // depth of 7 is positive.
    const Matrix4x4 oblique = camera->CalculateObliqueMatrix(plane);
    const auto depthOf = [&](Vector3 seen) {
      const Vector4 clip = oblique * Vector4::From(seen, 1);
      // After the division by w, depth runs from -1 at the near side to 1 at the far one, so a
      // value below -1 is clipped.
      return clip.z / clip.w;
    };
    EXPECT_NEAR(depthOf({0.5f, -0.3f, -4}), -1, 1e-4f) << "on the plane is the near side";
    EXPECT_NEAR(depthOf({0, 0, -camera->farClipPlane}), 1, 1e-3f) << "far stays far";
    EXPECT_LT(depthOf({0, 0, -3}), -1) << "in front of the plane is clipped";
    EXPECT_GT(depthOf({0, 0, -20}), -1);
  }
}

TEST_F(CameraTest, RenderingWithAShaderKeepsTheReplacementThatWasSet) {
  AddQuad(Solid(Color::red()));
  const Ref<Camera> copy = AddCamera(1);
  copy->setEnabled(false);
  copy->targetTexture = New<RenderTexture>(8, 8, 16);
  // The shader serves this one drawing, and a null tag leaves no object out for lacking one. The
  // replacement that the camera holds, here none, has to be the same afterwards.
  copy->RenderWithShader(Shader::Find("Sprite"), nullptr);
  EXPECT_THAT(Texel(copy->targetTexture, 4, 4), LooksLike(Color::white()));
  EXPECT_EQ(copy->replacementShader(), nullptr);

  std::vector<Ref<Camera>> one(1);
  // The copy is switched off and so not counted, which is why an array of one is enough.
  EXPECT_EQ(Camera::GetAllCameras(one), 1);
  EXPECT_EQ(one[0], camera);
  EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(CameraTest, APhysicalCameraProjectsThroughItsLensAndSensor) {
  camera->orthographic = false;
  camera->usePhysicalProperties = true;
  camera->sensorSize = {36, 24};
  camera->setFocalLength(24);
  // The vertical angle follows from the sensor's height and the focal length: twice the arctangent
  // of 12 / 24, about 53.1 degrees.
  EXPECT_NEAR(camera->fieldOfView, Camera::FocalLengthToFieldOfView(24, 24), 1e-4f);
  EXPECT_NEAR(camera->focalLength(), 24, 1e-3f);
  EXPECT_NEAR(Camera::FieldOfViewToFocalLength(camera->fieldOfView, 24), 24, 1e-3f);
  EXPECT_NEAR(Camera::VerticalToHorizontalFieldOfView(
                  Camera::HorizontalToVerticalFieldOfView(90, 1.5f), 1.5f),
              90, 1e-3f);

  struct Case {
    GateFitMode fit;
    float fittedHeight;  ///< Of the sensor, on the square screen.
  };
  // On a square screen the 36 by 24 sensor keeps either its height, 24, or its width, which makes
  // the fitted height 36. Fill takes the smaller of the two and Overscan the larger, while None
  // leaves the height as it is.
  const Case cases[] = {{GateFitMode::Vertical, 24},
                        {GateFitMode::Horizontal, 36},
                        {GateFitMode::Fill, 24},
                        {GateFitMode::Overscan, 36},
                        {GateFitMode::None, 24}};
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.fit));
    camera->gateFit = test.fit;
    EXPECT_NEAR(camera->GetGateFittedFieldOfView(),
                Camera::FocalLengthToFieldOfView(24, test.fittedHeight), 1e-3f);
    // A point on the top edge of the fitted gate, ten units in front.
    const float top = 10 * test.fittedHeight / 2 / 24;
    EXPECT_NEAR(camera->WorldToViewportPoint({0, top, 0}).y, 1, 1e-4f);
  }

  // A shift of a quarter of the sensor's height moves the picture's middle up by that much.
  camera->gateFit = GateFitMode::Vertical;
  camera->lensShift = {0, 0.25f};
  // A quarter of 24 is 6 on the sensor, which at ten units' distance is 10 * 6 / 24 = 2.5 in the
  // world. The small quad drawn there must then cover the screen's middle pixel.
  EXPECT_NEAR(camera->WorldToViewportPoint({0, 10 * 6.f / 24, 0}).y, 0.5f, 1e-4f);
  EXPECT_EQ(camera->GetGateFittedLensShift(), Vector2(0, 0.25f));
  AddQuad(Solid(Color::red()), {0, 10 * 6.f / 24}, {0.5f, 0.5f});
  Step();
  EXPECT_THAT(Texel(nullptr, 32, 32), LooksLike(Color::red()));
}

TEST_F(CameraTest, AnEyeWithAViewOfItsOwnConvertsByItAndTheOtherByTheCamera) {
  const Vector3 point = {1, 1, 0};
  const Vector3 mono = camera->WorldToViewportPoint(point);
  const Ref<Camera> moved = AddCamera(1);
  moved->transform()->setPosition({1, 0, -10});
  // Only the left eye gets a view, one unit to the right of the camera's, so the right eye must
  // still agree with the result taken before the change.
  camera->SetStereoViewMatrix(StereoscopicEye::Left, moved->worldToCameraMatrix());

  EXPECT_THAT(camera->WorldToViewportPoint(point, MonoOrStereoscopicEye::Left),
              IsNear(moved->WorldToViewportPoint(point)));
  EXPECT_THAT(camera->WorldToViewportPoint(point, MonoOrStereoscopicEye::Right), IsNear(mono));
  EXPECT_THAT(
      camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point, MonoOrStereoscopicEye::Left),
                                 MonoOrStereoscopicEye::Left),
      IsNear(point));
  // With one eye moved and the other not, the two views are too far apart to be culled as one,
  // until the reset brings them together.
  EXPECT_FALSE(camera->areStereoViewMatricesWithinSingleCullTolerance());
  camera->ResetStereoViewMatrices();
  EXPECT_THAT(camera->WorldToViewportPoint(point, MonoOrStereoscopicEye::Left), IsNear(mono));
  EXPECT_TRUE(camera->areStereoViewMatricesWithinSingleCullTolerance());
}

TEST_F(CameraTest, CommandBuffersRunAtTheirPointOfTheDrawingUntilRemoved) {
  AddQuad(Solid(Color::red()), {-2, 0});
  AddQuad(Translucent(Color::white()), {2, 0});
  const Ref<CommandBuffer> green = New<CommandBuffer>();
  // A clear to green wipes whatever is already drawn, so a quad that keeps its own colour was
  // drawn after the buffer ran. After the opaque objects, for instance, the red quad is lost but
  // the white one, still to come, survives.
  green->ClearRenderTarget(false, true, Color::green());
  struct Case {
    CameraBufferEvent event;
    Color opaque;
    Color translucent;
  };
  const Case cases[] = {
      {CameraBufferEvent::BeforeOpaques, Color::red(), Color::white()},
      {CameraBufferEvent::AfterOpaques, Color::green(), Color::white()},
      {CameraBufferEvent::BeforeTransparents, Color::green(), Color::white()},
      {CameraBufferEvent::AfterTransparents, Color::green(), Color::green()},
      {CameraBufferEvent::AfterRendering, Color::green(), Color::green()},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.event));
    camera->AddCommandBuffer(test.event, green);
    Step();
    EXPECT_THAT(At(-2, 0), LooksLike(test.opaque));
    EXPECT_THAT(At(2, 0), LooksLike(test.translucent));
    EXPECT_THAT(At(0, 3), LooksLike(Color::green())) << "on the camera's own target";
    EXPECT_EQ(camera->commandBufferCount(), 1);
    // Removed before the next case, or the earlier clear would run too and the count would not
    // stay at 1.
    camera->RemoveCommandBuffer(test.event, green);
  }
  // Adding the same buffer twice at one event stores it twice, and removing by event takes both
  // away.
  camera->AddCommandBuffer(CameraBufferEvent::AfterRendering, green);
  camera->AddCommandBuffer(CameraBufferEvent::AfterRendering, green);
  EXPECT_EQ(camera->GetCommandBuffers(CameraBufferEvent::AfterRendering).size(), 2u);
  camera->RemoveCommandBuffers(CameraBufferEvent::AfterRendering);
  Step();
  EXPECT_THAT(At(0, 3), LooksLike(Color::black()));
  EXPECT_EQ(camera->commandBufferCount(), 0);
}

TEST_F(CameraTest, RendersEachFaceOfACubeMapFromItsPlaceAndKeepsItsSettings) {
  // The quads stand five units to the right of the camera and above it, turned to face it, so each
  // fills the middle of one face of the cube.
  AddQuad(Solid(Color::red()), {5, 0, -10})->transform()->setEulerAngles({0, 90, 0});
  AddQuad(Solid(Color::green()), {0, 5, -10})->transform()->setEulerAngles({-90, 0, 0});
  camera->backgroundColor = Color::blue();
  const Ref<CubeMap> cube = New<CubeMap>(8, PixelFormat::RGBA8);
  const Matrix4x4 projection = camera->projectionMatrix();

  // The lowest three bits pick the faces +X, -X and +Y. A face that is drawn but sees no quad
  // shows the blue background, while +Z, bit 4, is never drawn and stays black.
  EXPECT_TRUE(camera->RenderToCubemap(cube, 0b000111));
  EXPECT_THAT(cube->GetPixel(CubeFace::PositiveX, 4, 4), LooksLike(Color::red()));
  EXPECT_THAT(cube->GetPixel(CubeFace::NegativeX, 4, 4), LooksLike(Color::blue()));
  EXPECT_THAT(cube->GetPixel(CubeFace::PositiveY, 4, 4), LooksLike(Color::green()));
  EXPECT_THAT(cube->GetPixel(CubeFace::PositiveZ, 4, 4), LooksLike(Color::black()))
      << "left out by the mask";
  // Drawing the faces needs another projection and target, and neither may remain on the camera.
  EXPECT_EQ(camera->projectionMatrix(), projection);
  EXPECT_EQ(camera->targetTexture, nullptr);
}

TEST_F(CameraTest, SortModesChooseHowDistanceCountsForEachQueue) {
  // The sorting settings are read straight from CreateDrawingSettings, which needs just the camera
  // here, so no frame is drawn.
  const RenderingData data = {{.camera = camera}};
  const auto sorting = [&](SortingCriteria criteria) {
    return RenderPass::CreateDrawingSettings({}, data, criteria).sortingSettings;
  };
  camera->orthographic = false;
  // A zero axis means that no fixed direction is set for measuring distance, as a perspective
  // camera has by default.
  EXPECT_EQ(sorting(SortingCriteria::CommonTransparent).axis, Vector3::zero());
  camera->transparencySortMode = TransparencySortMode::Orthographic;
  EXPECT_EQ(sorting(SortingCriteria::CommonTransparent).axis, Vector3::forward());
  camera->transparencySortMode = TransparencySortMode::CustomAxis;
  camera->transparencySortAxis = {0, 2, 0};
  // The custom axis comes back at unit length: (0, 2, 0) becomes (0, 1, 0).
  EXPECT_EQ(sorting(SortingCriteria::CommonTransparent).axis, Vector3::up());
  EXPECT_EQ(sorting(SortingCriteria::CommonOpaque).axis, Vector3::zero()) << "only for the back";
  camera->opaqueSortMode = OpaqueSortMode::NoDistanceSort;
  // Switching off the distance sort clears the front-to-back bits alone, and the other criteria
  // for opaque objects remain.
  EXPECT_EQ(sorting(SortingCriteria::CommonOpaque).criteria,
            static_cast<SortingCriteria>(static_cast<int>(SortingCriteria::CommonOpaque) &
                                         ~static_cast<int>(SortingCriteria::FrontToBack)));
}

}  // namespace
}  // namespace kr
