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

}  // namespace
}  // namespace kr
