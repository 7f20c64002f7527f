#include "platform/engine/rendering/render_test.h"

namespace kr {
namespace {

using CameraTest = RenderTest;

MATCHER_P(IsNear, expected, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return Vector3::Distance(arg, expected) < 1e-3f;
}

TEST_F(CameraTest, ConvertsBetweenWorldAndScreenAsItDraws) {
  camera->transform()->setPosition({3, 4, -8});
  camera->transform()->LookAt({});
  camera->setPixelRect({16, 0, 48, 64});
  const Vector3 point = {1, -1, 0};
  AddQuad(Solid(Color::red()), point, {0.6f, 0.6f});

  for (bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vector3 pixel = camera->WorldToScreenPoint(point);
    const Ray ray = camera->ScreenPointToRay(pixel);
    Step();
    EXPECT_THAT(Texel(nullptr, pixel.x, pixel.y), LooksLike(Color::red()));
    EXPECT_THAT(camera->ScreenToWorldPoint(pixel), IsNear(point));
    EXPECT_THAT(ray.GetPoint(Vector3::Distance(ray.origin, point)), IsNear(point));
  }
  EXPECT_LT(camera->WorldToViewportPoint({6, 8, -16}).z, 0) << "behind the camera";
}

TEST_F(CameraTest, ACopyDrawsTheSameViewByHandWithAReplacementShader) {
  camera->orthographicSize = 2;
  AddQuad(Solid(Color::red()), {-1, 0});
  AddQuad(Custom("@pass DefaultUnlit"), {1, 0});
  const Ref<Camera> copy = GameObject::Create()->AddComponent<Camera>();
  copy->setEnabled(false);
  copy->CopySettingsFrom(camera);
  copy->targetTexture = New<RenderTexture>(8, 8, 16);
  copy->SetReplacementShader(Shader::Find("Sprite"), "RenderType");
  copy->Render();

  EXPECT_THAT(Texel(copy->targetTexture, 0, 4), LooksLike(Color::white()));
  EXPECT_THAT(Texel(copy->targetTexture, 6, 4), LooksLike(Color::black())) << "it lacks the tag";
  EXPECT_EQ(Camera::main(), camera);
  EXPECT_EQ(RenderTexture::active(), nullptr);
}

TEST_F(CameraTest, ASetViewIsDrawnAndConvertedWithUntilItIsReset) {
  AddQuad(Solid(Color::red()), {2, 0});
  const Matrix4x4 placed = camera->worldToCameraMatrix();
  camera->transform()->setPosition({2, 0, -10});
  const Matrix4x4 moved = camera->worldToCameraMatrix();
  camera->transform()->setPosition({0, 0, -10});
  camera->setWorldToCameraMatrix(moved);
  Step();

  EXPECT_THAT(At(0, 0), LooksLike(Color::red()));
  EXPECT_THAT(camera->WorldToViewportPoint({2, 0, 0}), IsNear(Vector3{0.5f, 0.5f, 10}));
  EXPECT_THAT(camera->cameraToWorldMatrix().MultiplyPoint3x4({}), IsNear(Vector3{2, 0, -10}));
  EXPECT_EQ(camera->cullingMatrix(), camera->projectionMatrix() * moved);
  // The volume from -1 to 1 in each axis, moved a long way off.
  const Matrix4x4 elsewhere = Matrix4x4::Translate({100, 0, 0});
  camera->setCullingMatrix(elsewhere);
  EXPECT_EQ(camera->cullingMatrix(), elsewhere);
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::black())) << "the quad lies outside the culling volume";
  camera->ResetCullingMatrix();
  camera->ResetWorldToCameraMatrix();
  EXPECT_EQ(camera->worldToCameraMatrix(), placed);
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::black()));
}

TEST_F(CameraTest, FrustumCornersAndTheObliquePlaneAgreeWithTheProjection) {
  camera->transform()->setPosition({1, 2, -6});
  camera->transform()->LookAt({0, 0, 3});
  const Rect part = {0.25f, 0.1f, 0.5f, 0.7f};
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
      EXPECT_THAT(camera->transform()->TransformPoint(corners[i]),
                  IsNear(camera->ViewportToWorldPoint({at.x, at.y, 7})));
    }

    const Matrix4x4 oblique = camera->CalculateObliqueMatrix(plane);
    const auto depthOf = [&](Vector3 seen) {
      const Vector4 clip = oblique * Vector4::From(seen, 1);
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
  copy->RenderWithShader(Shader::Find("Sprite"), nullptr);
  EXPECT_THAT(Texel(copy->targetTexture, 4, 4), LooksLike(Color::white()));
  EXPECT_EQ(copy->replacementShader(), nullptr);

  std::vector<Ref<Camera>> one(1);
  EXPECT_EQ(Camera::GetAllCameras(one), 1);
  EXPECT_EQ(one[0], camera);
  EXPECT_EQ(Camera::allCamerasCount(), 1);
}

}  // namespace
}  // namespace kr
