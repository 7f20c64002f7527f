/*
 * Gives rendering tests a small scene and ways to read back what was drawn. The constructor fixes
 * the screen size and makes the main camera; tests then add quads with materials, run frames and
 * compare single pixels through LooksLike. Both the screen and render textures are read through
 * Texel, and At first turns a point of the scene into a texel.
 */
#include "platform/engine/rendering/render_test.h"

#include <cstdlib>

#include "base/arithmetic.h"
#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/services/screen.h"

namespace kr {

void PrintTo(const Color& color, std::ostream* out) {
  *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

testing::Matcher<Color> LooksLike(Color expected, float tolerance) {
  using testing::Field;
  using testing::FloatNear;
  return testing::AllOf(Field("red", &Color::r, FloatNear(expected.r, tolerance)),
                        Field("green", &Color::g, FloatNear(expected.g, tolerance)),
                        Field("blue", &Color::b, FloatNear(expected.b, tolerance)));
}

RenderTest::RenderTest() {
  Screen::SetResolution(kScreenSize, kScreenSize);
  camera = AddCamera(0);
  camera->gameObject()->setTag("MainCamera");
}

void KeepTestPicture() {
  const char* folder = std::getenv("KR_TEST_PICTURES");
  if (!folder) return;
  // Google Test has a current test only while one runs, so this must be called from within a test,
  // as TearDown does.
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  Drawing::SaveScreenshot(fmt::format("{}/{}.{}.png", folder, test.test_suite_name(), test.name()));
}

Ref<Camera> RenderTest::AddCamera(float depth) {
  const Ref<Camera> added = GameObject::Create("Camera")->AddComponent<Camera>();
  added->transform()->setPosition({0, 0, -10});
  added->orthographic = true;
  added->orthographicSize = 4;
  added->depth = depth;
  return added;
}

Ref<Material> RenderTest::Solid(Color color) {
  const Ref<Material> material = New<Material>(Shader::Find("Unlit"));
  material->setColor(color);
  return material;
}

Ref<Material> RenderTest::Translucent(Color color) {
  const Ref<Material> material = Solid(color);
  material->setShader(Shader::Find("Sprite"));
  return material;
}

Ref<Material> RenderTest::Custom(std::string_view shaderBody) {
  return New<Material>(Shader::Parse("@shader Custom\n" + std::string(shaderBody)));
}

Ref<MeshRenderer> RenderTest::AddQuad(const Ref<Material>& material, Vector3 position,
                                      Vector2 size) {
  const Ref<GameObject> object = GameObject::Create("Quad");
  object->transform()->setPosition(position);
  // The scale stands for the size because the quad mesh is one unit wide and high. A negative
  // width mirrors the quad.
  object->transform()->setLocalScale(Vector3::From(size, 1));
  object->AddComponent<MeshFilter>()->setSharedMesh(Mesh::CreateQuad());
  const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
  renderer->setSharedMaterial(material);
  return renderer;
}

// The 4 and 8 are the starting camera's view, so results mean nothing after it moves or zooms. On
// the 64-texel screen (0.5, -0.5) reads texel (36, 28), and a coordinate of 4 gives 64, one past
// the last texel.
Color RenderTest::At(float x, float y) {
  return Texel(nullptr, ToInt((x + 4) / 8 * Screen::width()),
               ToInt((y + 4) / 8 * Screen::height()));
}

Color RenderTest::Texel(const Ref<RenderTexture>& texture, int x, int y) {
  return RenderTexture::OrScreen(texture)->Read({x, y, 1, 1}).Get(0);
}

}  // namespace kr
